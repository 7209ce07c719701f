/*
 * Finds files regardless of letter case on a file system that tells case apart, and reads and
 * replaces them whole. OnDisk turns a given path into the spelling found in its folders, and
 * Spelled skips that step when the caller wants the exact name. A replacement is written to a
 * draft beside the target and then renamed over it. Errors of the file system come back as false,
 * an empty path, an empty optional or a shorter list.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/CodePage.h"

namespace zentrova {
namespace {

namespace fs = std::filesystem;

// Far above the largest file of the system: a wrong file picked in a dialog is not swallowed whole.
constexpr off_t LargestFile = 64 << 20;

// A name that is not UTF-8 was written on a Windows machine, in the code page; read otherwise, every such name of a
// length would be the same.
QString NameText(const std::string& name) {
    return QString::fromStdString(IsUtf8(name) ? name : Utf8(name));
}

bool SameName(const std::string& one, const std::string& other) {
    return NameText(one).compare(NameText(other), Qt::CaseInsensitive) == 0;
}

// For a text of blanks alone the search gives npos, and npos + 1 is 0, so everything is erased.
std::string WithoutEndBlanks(std::string text) {
    return text.erase(text.find_last_not_of(' ') + 1);
}

// An empty folder means the current one, yet entries keep the folder as given: "a.vos", not
// "./a.vos". Sorting makes the first match in the callers' searches independent of the order on
// disk.
std::vector<Path> Entries(const Path& folder) {
    std::vector<Path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(folder / entry->path().filename());
    }
    std::ranges::sort(entries);
    return entries;
}

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Owns an open file and closes it at the end of the scope. It cannot be copied, as two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

// Repeats a read or a write until all of the bytes have moved.
template <typename Transfer, typename Byte>
bool TransferAll(Transfer transfer, const Descriptor& file, Byte* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t moved = transfer(file.Number(), bytes, count);
        if (moved < 0 && errno == EINTR) continue;
        // Zero bytes from a read mean that the file ended before the expected count.
        if (moved <= 0) return false;
        bytes += moved;
        count -= static_cast<std::size_t>(moved);
    }
    return true;
}

bool WriteDraft(const Path& draft, const Path& target, const Bytes& content, Durability durability) {
    // O_EXCL refuses an existing name, so a draft left behind under the same name must go first.
    unlink(draft.c_str());
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen()) return false;
    struct stat old {};
    // The rename puts a new file in the old one's place, so the draft takes over the old
    // permission bits.
    if (stat(target.c_str(), &old) == 0) fchmod(file.Number(), old.st_mode & 0777);
    if (!TransferAll(write, file, content.data(), content.size())) return false;
    // The content must reach the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    return durability == Durability::Scratch || fsync(file.Number()) == 0;
}

Path Spelled(const Path& path, Spelling spelling) {
    return spelling == Spelling::Exact ? path : OnDisk(path);
}

}  // namespace

// Corrects the path from its root downwards by calling itself for the parent, until a part exists
// as spelled or nothing relative is left. For "/Data/A.vos" it may find "/data" first and then
// "/data/a.vos".
Path OnDisk(const Path& path) {
    if (!path.has_relative_path() || Exists(path)) return path;
    const Path folder = OnDisk(path.parent_path());
    // The exact spelling wins over a variant that sorts earlier.
    if (Exists(folder / path.filename())) return folder / path.filename();
    for (const Path& entry : Entries(folder)) {
        if (SameName(entry.filename(), path.filename())) return entry;
    }
    return folder / path.filename();
}

bool FileExists(const Path& path, Spelling spelling) {
    std::error_code error;
    return fs::is_regular_file(Spelled(path, spelling), error);
}

bool FolderExists(const Path& path) {
    std::error_code error;
    return fs::is_directory(OnDisk(path), error);
}

// Equal paths are the same even if no such file exists; otherwise links to one file count as that
// file.
bool SameFile(const Path& one, const Path& other) {
    std::error_code error;
    return one == other || fs::equivalent(OnDisk(one), OnDisk(other), error);
}

std::optional<Bytes> ReadFile(const Path& path, Spelling spelling) {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the check for a regular
    // file then turns the pipe away.
    const Descriptor file(open(Spelled(path, spelling).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > LargestFile) return std::nullopt;
    Bytes content(static_cast<std::size_t>(status.st_size));
    if (!TransferAll(read, file, content.data(), content.size())) return std::nullopt;
    return content;
}

Path WrittenFile(const Path& path) {
    std::error_code error;
    // Without this, a relative path of which nothing exists would stay relative, and ReplaceFile
    // needs the parent folder.
    const Path absolute = fs::absolute(path, error);
    if (error) return {};
    Path target = fs::weakly_canonical(absolute, error);
    return error ? Path() : target;
}

bool ReplaceFile(const Path& path, const Bytes& content, Durability durability, Spelling spelling) {
    std::error_code error;
    const Path target = WrittenFile(Spelled(path, spelling));
    if (!target.has_filename()) return false;
    // A rename asks for write permission on the folder only, so a read-only target has to be
    // refused here.
    if (Exists(target) && (!fs::is_regular_file(target, error) || access(target.c_str(), W_OK) != 0)) return false;

    // The draft lies in the target's folder because a rename cannot cross file systems. The
    // process number keeps running programs' drafts apart.
    const Path draft = target.parent_path() / (".zentrova-" + std::to_string(getpid()) + ".draft");
    if (!WriteDraft(draft, target, content, durability) || rename(draft.c_str(), target.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // The new name is an entry of the folder, so the folder must reach the disk too.
    if (durability == Durability::OnDisk) {
        const Descriptor folder(open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.IsOpen()) fsync(folder.Number());
    }
    return true;
}

bool MakeFolder(const Path& path) {
    std::error_code error;
    fs::create_directories(OnDisk(path), error);
    // create_directories returns false for a folder that is already there, so only the error code
    // tells failure.
    return !error;
}

Path WithExtension(const Path& file, std::string_view extension) {
    std::string name = WithoutEndBlanks(file.filename());
    std::string ending(extension);
    // With ".vos", "Song .VOS " becomes "Song.VOS" and "Song" becomes "Song.vos". A name that is
    // nothing but the extension counts as a stem and gets another.
    if (name.size() > extension.size() && SameName(name.substr(name.size() - extension.size()), ending)) {
        ending = name.substr(name.size() - extension.size());
        name.erase(name.size() - extension.size());
    }
    return file.parent_path() / (WithoutEndBlanks(name) + ending);
}

Path ExtensionAsOnDisk(const Path& file, std::string_view extension) {
    const std::string name = file.filename();
    const std::size_t stem = name.size() - std::min(name.size(), extension.size());
    if (FileExists(file, Spelling::Exact) || !SameName(name.substr(stem), std::string(extension))) return file;
    for (const Path& entry : Entries(file.parent_path())) {
        const std::string other = entry.filename();
        // The stem must match byte for byte: "song.vos" finds "song.VOS" but not "Song.vos".
        if (other.size() == name.size() && other.starts_with(name.substr(0, stem)) &&
            SameName(other.substr(stem), name.substr(stem)) && FileExists(entry, Spelling::Exact))
            return entry;
    }
    return file;
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files = Entries(OnDisk(folder));
    std::erase_if(files, [&](const Path& file) {
        return !SameName(file.extension(), std::string(extension)) || !FileExists(file);
    });
    return files;
}

}  // namespace zentrova
