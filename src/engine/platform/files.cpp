/*
 * Wraps POSIX calls and std::filesystem to find the game's folders and to read, replace, extend
 * and remove whole files. Write fills a temporary file beside the target, syncs and closes it, and
 * renames it over the target; RemoveTemporaries recognises what an interrupted Write left by the
 * same name pattern. The data folder and the step that tests make fail are shared by the whole
 * process and have no lock.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace anvil::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t PRIVATE_FILE = 0600;
/// `Write` fills a file beside its target, named as the target with this mark and six random letters or digits.
constexpr std::string_view TEMPORARY_MARK = ".partial-";
constexpr std::size_t TEMPORARY_LETTERS = 6;

std::string dataFolder;
WriteStep failingStep = WriteStep::None;

/// Whether a test has made this step fail; the step then reports an input or output error.
bool Planted(WriteStep step) {
    if (failingStep != step) return false;
    errno = EIO;
    return true;
}

// The system calls of the steps of `Write` that a test can make fail.
int Sync(int descriptor) {
    return Planted(WriteStep::Sync) ? -1 : fsync(descriptor);
}
int Rename(const std::string& from, const std::string& to) {
    return Planted(WriteStep::Rename) ? -1 : rename(from.c_str(), to.c_str());
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return descriptor >= 0; }
    int Get() const { return descriptor; }
    // The descriptor is forgotten before it is closed, so the destructor cannot close it again.
    // Closing one that is not open returns false.
    bool Close() { return descriptor >= 0 && close(std::exchange(descriptor, -1)) == 0; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // A write may take only part of the bytes: if 4 of 10 are taken, the next round offers
            // the other 6. An interrupted call is repeated, and a result of zero counts as
            // failure, so the loop cannot spin forever.
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int descriptor;
};

/// The close of the temporary file of a `Write`. A close that fails has still given the descriptor back.
bool CloseWritten(Descriptor& file) {
    // The real close comes first, so that a failure made by a test does not leak the descriptor.
    return file.Close() && !Planted(WriteStep::Close);
}

}  // namespace

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/anvilfront";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/anvilfront";
}

void SetDataFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(fs::path(folder) / "files", error);
    // `canonical` needs an existing folder, so it runs only once the folders have been created. On
    // an error the previous data folder stays in place.
    const fs::path absolute = error ? fs::path() : fs::canonical(folder, error);
    if (error) throw std::runtime_error("cannot use the data folder " + folder + ": " + error.message());
    dataFolder = absolute.string();
}

const std::string& DataFolder() {
    return dataFolder;
}

std::string PersistentDataPath() {
    if (dataFolder.empty()) throw std::logic_error("no data folder has been set");
    return dataFolder + "/files";
}

std::string AssetFolder() {
    // Found from the executable, so the working directory does not matter. Throws if the link
    // cannot be read.
    return (fs::read_symlink("/proc/self/exe").parent_path() / "assets").string();
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a named pipe would wait for its writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    // The check is made on the open descriptor, so it applies to the very file that is read below.
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes;
    char chunk[16384];
    // With a limit of 10, a file of 10 bytes passes this test once more, reads 0 and is returned,
    // while one of 11 bytes ends the loop and gives nothing. At most one chunk beyond the limit is
    // ever held.
    while (bytes.size() <= limit) {
        const ssize_t count = read(file.Get(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) break;
    }
    return std::nullopt;
}

bool Write(const std::string& path, std::string_view bytes) {
    // In the same folder as the target, so that the rename stays within one file system and
    // replaces the target in one step. `mkostemp` overwrites the six X's in this string with the
    // letters that it chose.
    std::string temporary = path + std::string(TEMPORARY_MARK) + std::string(TEMPORARY_LETTERS, 'X');
    Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return false;
    // The order matters: the bytes must reach the disk before the rename, or a crash could leave
    // the target's name on an incomplete file. The first step that fails stops the rest, with the
    // target untouched.
    if (file.WriteAll(bytes) && Sync(file.Get()) == 0 && CloseWritten(file) && Rename(temporary, path) == 0)
        return true;
    Remove(temporary);
    return false;
}

bool Append(const std::string& path, std::string_view bytes) {
    // A new file can be read and written by its owner only. The bytes go straight into the file,
    // so a failure can leave some of them there.
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, PRIVATE_FILE));
    return file && file.WriteAll(bytes) && file.Close();
}

void Remove(const std::string& path) {
    // The result is ignored, so a file that is already gone is no error.
    unlink(path.c_str());
}

void RemoveTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + std::string(TEMPORARY_MARK);
    const auto isTemporary = [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        // For a target named "a", "a.partial-x1Y2z3" matches, but neither a longer ending nor one
        // with a dot does. `symlink_status` does not follow links, so a link of such a name is
        // left alone.
        return name.size() == prefix.size() + TEMPORARY_LETTERS && name.starts_with(prefix) &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](unsigned char letter) { return std::isalnum(letter); }) &&
               entry.symlink_status(error).type() == fs::file_type::regular;
    };

    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
        if (isTemporary(entry)) Remove(entry.path());
    }
}

void FailWritesAt(WriteStep step) {
    failingStep = step;
}

void ResetStatics() {
    dataFolder.clear();
    failingStep = WriteStep::None;
}

}  // namespace anvil::Files
