#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Basics.h"

// File and folder names match regardless of letter case in every call here, unless a call is told to take the name
// exactly as it is spelled.
namespace zentrova {

// Matching regardless of case serves names that the program or its settings give. A file that the user named is the
// one of that very spelling, and never another that happens to differ only in its letter case.
enum class Spelling { AnyCase, Exact };

// The path as it is spelled on disk, as far as it exists; the rest stays as given.
Path OnDisk(const Path& path);

bool FileExists(const Path& path, Spelling spelling = Spelling::AnyCase);
bool FolderExists(const Path& path);
bool SameFile(const Path& one, const Path& other);

// Nothing when the path is not a regular file that can be read whole.
std::optional<Bytes> ReadFile(const Path& path, Spelling spelling = Spelling::AnyCase);

// Whether a file must survive a power cut, or is made anew whenever it is needed.
enum class Durability { OnDisk, Scratch };

// The file that a write to the path replaces or makes: through a link, the file linked to, and past a ".." that
// follows a link, the folder above the one linked to. Nothing when the path cannot be followed.
Path WrittenFile(const Path& path);

// Replaces the old file only once the new one is complete; on failure the old one is untouched.
[[nodiscard]] bool ReplaceFile(const Path& path, const Bytes& content, Durability durability = Durability::OnDisk,
                               Spelling spelling = Spelling::AnyCase);

[[nodiscard]] bool MakeFolder(const Path& path);

// The name as it is, when it ends in the extension in any letter case; otherwise with the extension added. Blanks at
// the end of the name, before the extension or after it, are dropped, as a typist never means them.
Path WithExtension(const Path& file, std::string_view extension);

// The file that a name with the extension means: the one of its very spelling, or when there is none, one whose
// extension alone is spelled in other letters, which is the same score to the user. Otherwise the name as it is.
Path ExtensionAsOnDisk(const Path& file, std::string_view extension);

// The files of a folder that end in the extension (".vos"), sorted by name.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

}  // namespace zentrova
