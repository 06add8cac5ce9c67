#include "app/paint/picture_textures.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>

#include "engine/assets.h"

namespace app {

bool isSvgFile(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

PictureTextures::PictureTextures(PictureMaker& maker, Log log) : maker_(maker), log_(std::move(log)) {
  if (int most = maker_.maxTextureSize(); most > 0) maxSize_ = std::min(kMaxSize, most);
}

PictureTextures::~PictureTextures() { clear(); }

void PictureTextures::clear() {
  for (auto& [file, picture] : pictures_) {
    for (auto& e : picture.sizes) maker_.release(e.view.texture);
    picture.sizes.clear();
  }
}

int PictureTextures::bucket(float pixels) {
  int n = std::max(1, static_cast<int>(std::ceil(pixels - 0.01f)));
  if (n <= 16) return 16;
  int step = std::max(8, static_cast<int>(std::bit_ceil(static_cast<unsigned>(n))) / 64);
  return (n + step - 1) / step * step;
}

TextureView PictureTextures::get(const engine::Sprite& sprite, float width, float height, SpriteFit fit) {
  Picture& picture = pictures_[sprite.file];
  if (picture.broken) return {};
  if (!isSvgFile(sprite.file)) {
    // A bitmap has one size; the backend scales it.
    if (picture.sizes.empty()) return load(sprite, picture, 0, 0);
    picture.sizes.front().lastUsed = keeping_.now();
    return picture.sizes.front().view;
  }
  width = std::max(width, 1.f);
  height = std::max(height, 1.f);
  if (picture.aspect <= 0) {
    // Unknown shape: the SVG is fitted inside the box asked for, which is right for Contain.
    TextureView first = load(sprite, picture, bucket(width), bucket(height));
    if (!first.texture || fit == SpriteFit::Contain) return first;
    if (first.w + 1 >= width && first.h + 1 >= height) return first;
    // Stretched to another shape than its own: load it again wide (or tall) enough for both sides.
    return load(sprite, picture, bucket(std::min(std::max(width, height * picture.aspect), float(maxSize_))),
                0);
  }
  // The texture size that is sharp at this drawn size.
  float w = fit == SpriteFit::Stretch ? std::max(width, height * picture.aspect)
                                      : std::min(width, height * picture.aspect);
  float h = w / picture.aspect;
  Entry* best = nullptr;
  int largest = 0;
  for (auto& e : picture.sizes) {
    largest = std::max(largest, e.view.w);
    bool covers = e.view.w + 1 >= w && e.view.h + 1 >= h;
    bool notTooBig = e.view.w <= 2 * w + 1;  // drawn at half size or more still looks clean
    if (covers && notTooBig && (!best || e.view.w < best->view.w)) best = &e;
  }
  if (best) {
    best->lastUsed = keeping_.now();
    return best->view;
  }
  // Growing past what is cached: jump ahead so that an enlarging animation loads a few times only.
  float target = largest > 0 && largest < w ? w * 1.5f : w;
  return load(sprite, picture, bucket(std::min(target, static_cast<float>(maxSize_))), 0);
}

std::pair<int, int> PictureTextures::firstSize(const engine::Sprite& sprite, float width, float height) {
  if (!isSvgFile(sprite.file)) return {0, 0};
  return {std::min(bucket(std::max(width, 1.f)), kMaxSize),
          std::min(bucket(std::max(height, 1.f)), kMaxSize)};
}

TextureView PictureTextures::load(const engine::Sprite& sprite, Picture& picture, int width, int height) {
  PictureMaker::Made made = maker_.make(sprite.file, std::min(width, maxSize_), std::min(height, maxSize_));
  if (made.pending) {
    ++waiting_;
    return {};
  }
  ++loads_;
  TextureView view = made.view;
  if (!view.texture) {
    picture.broken = true;
    if (log_) log_("cannot draw the sprite " + sprite.path + ": " + made.error);
    return {};
  }
  if (view.h > 0) picture.aspect = static_cast<float>(view.w) / view.h;
  picture.sizes.push_back({view, keeping_.now()});
  return view;
}

void PictureTextures::endFrame() {
  waiting_ = 0;
  if (!keeping_.endFrame()) return;
  for (auto& [file, picture] : pictures_)
    std::erase_if(picture.sizes, [&](Entry& e) {
      if (!keeping_.unused(e.lastUsed)) return false;
      maker_.release(e.view.texture);
      return true;
    });
}

size_t PictureTextures::cachedTextures() const {
  size_t n = 0;
  for (auto& [file, picture] : pictures_) n += picture.sizes.size();
  return n;
}

}  // namespace app
