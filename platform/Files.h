#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Basics.h"

// File and folder names match regardless of letter case in every call here.
namespace zentrova {

// The path as it is spelled on disk, as far as it exists; the rest stays as given.
Path OnDisk(const Path& path);

bool FileExists(const Path& path);
bool SameFile(const Path& one, const Path& other);

// Nothing when the path is not a regular file that can be read whole.
std::optional<Bytes> ReadFile(const Path& path);

// Whether a file must survive a power cut, or is made anew whenever it is needed.
enum class Durability { OnDisk, Scratch };

// Replaces the old file only once the new one is complete; on failure the old one is untouched.
[[nodiscard]] bool ReplaceFile(const Path& path, const Bytes& content, Durability durability = Durability::OnDisk);

[[nodiscard]] bool MakeFolder(const Path& path);

// The files of a folder that end in the extension (".vos"), sorted by name.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

}  // namespace zentrova
