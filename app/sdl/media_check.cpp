#include "app/sdl/media_check.h"

#include <SDL.h>

#include "app/sdl/mixer_library.h"
#include "app/sdl/sprite_rasteriser.h"

namespace app {

namespace {

bool endsWith(const std::string& file, const char* ext) {
  size_t n = SDL_strlen(ext);
  return file.size() >= n && SDL_strcasecmp(file.c_str() + file.size() - n, ext) == 0;
}

}  // namespace

MediaCheck::MediaCheck() {
  // The check plays nothing: the mixer only needs an output format to decode into.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  // The window plays what it can of a cut-off WAV file; the check names it as damaged.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audioError_ = SDL_GetError();
    return;
  }
  mixer_ = mixerLibrary(audioError_);
  if (!mixer_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  if (mixer_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    audioError_ = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mixer_->Init(MIX_INIT_OGG);
  audioOpen_ = true;
}

MediaCheck::~MediaCheck() {
  if (!audioOpen_) return;
  mixer_->CloseAudio();
  mixer_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MediaCheck::problem(const std::string& file) {
  if (endsWith(file, ".svg") || endsWith(file, ".png")) {
    // A small size: whether the file decodes does not depend on it, and the check stays quick.
    SpriteRasteriser::Picture picture = SpriteRasteriser().rasterise(file, 64, 0);
    if (!picture.surface) return "cannot decode the picture (" + picture.error + ")";
    SDL_FreeSurface(picture.surface);
    return "";
  }
  if (endsWith(file, ".wav") || endsWith(file, ".ogg")) {
    if (!audioOpen_) return "cannot decode sounds without the mixer (" + audioError_ + ")";
    Mix_Chunk* chunk = mixer_->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) return std::string("cannot decode the sound (") + Mix_GetError() + ")";
    bool empty = chunk->alen == 0;
    mixer_->FreeChunk(chunk);
    return empty ? "the sound holds no samples" : "";
  }
  return "";
}

}  // namespace app
