// The players of the game expect an old-fashioned 11025 Hz mono format with a few quirks
// (18-byte "fmt " record, optional "fact" chunk), so the writer lays the bytes out by hand
// instead of relying on any library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "clips.h"

namespace soundgen {

std::vector<std::uint8_t> encode(const Clip& clip, const Signal& s);
// False when the file could not be written whole.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
