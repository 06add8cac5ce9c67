// The item catalogue: every item name the stages use, in sprite-number order (0 "ohuda" ... 64
// "banana2"). The number of a name is the index of its picture in ResourcesManager::dialogItem.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace items {

// clang-format off
inline constexpr std::array<std::string_view, 65> kItemNames = {
    "ohuda",    "pen",       "kami",      "nisepen",   "niseohuda",    "hat",        "ohudahat",
    "isi",      "kukiire",   "husen",     "husenkukiire", "tataki",    "taiko",      "bou",
    "datu",     "banana",    "sikibou",   "redblock",  "greenblock",   "blueblock",  "baru",
    "gabyotori", "hanma",    "danberu1",  "danberu2",  "moppu",        "kaeru",      "nezumi",
    "aka",      "ao",        "kiiro",     "siro",      "hos",          "iti",        "ni",
    "sen",      "kedama1",   "kedama2",   "kedama3",   "hon1",         "hon2",       "hon3",
    "hon4",     "gomi1",     "gomi2",     "houki",     "boal",         "tubo1",      "tubo2",
    "wareita",  "patinko",   "torofi",    "kabin",     "rimokon",      "huraipan",   "otama",
    "otahura",  "denti",     "syasin1",   "syasin2",   "syasin3",      "kamera",     "ringo",
    "nasi",     "banana2"};
// clang-format on

// The string id of an item's name, shown under its picture in the pickup dialog: "item.pen".
inline std::string itemNameId(std::string_view itemName) { return "item." + std::string(itemName); }

}  // namespace items
