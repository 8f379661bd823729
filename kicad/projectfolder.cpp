/*
 * Writes the project files into a folder through POSIX calls. It makes the folder if needed,
 * creates a hidden temporary folder inside it, and writes each file there as a new file. Only when
 * every file was written are they renamed into the folder. Leftover files and the temporary folder
 * are removed in every case, and the first failure is returned with its errno.
 */
#include "kicad/projectfolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace ferolan::kicad {

namespace {

// A zero errno is replaced by EIO, so a failure never carries zero as its code.
FileFailure Errno() {
    FileFailure failure;
    failure.error = errno != 0 ? errno : EIO;
    return failure;
}

FileFailure WriteFile(const std::string& path, std::string_view text) {
    // O_EXCL only creates a file, so two project files with the same name fail with EEXIST; 0666
    // is reduced by the umask.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Errno();
    FileFailure failure;
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        // An interrupted write is retried.
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever.
        if (n <= 0) {
            failure = Errno();
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    // A close error is reported only when the writes succeeded, so the first error is kept.
    if (close(fd) != 0 && !failure) failure = Errno();
    return failure;
}

// The folder, made if it is missing; a path that names something else is no folder.
FileFailure MakeFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0777) == 0) return {};
    // An existing path is checked below; any other mkdir error, such as a missing parent, is
    // returned.
    if (errno != EEXIST) return Errno();
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return Errno();
    FileFailure failure;
    if (!S_ISDIR(status.st_mode)) failure.error = ENOTDIR;
    return failure;
}

}  // namespace

FileFailure WriteProjectFolder(const std::string& folder, const ProjectOutcome& project) {
    if (FileFailure failure = MakeFolder(folder)) return failure;
    // The new set is written beside the old one, on the same file system, so that each rename
    // replaces a file at once.
    std::string partial = folder + "/.ferolan-kicad-XXXXXX";
    // mkdtemp replaces the X's in place inside the string's buffer; the name begins with a dot.
    if (mkdtemp(partial.data()) == nullptr) return Errno();
    std::vector<std::string> written;
    FileFailure failure;
    for (const ProjectFile& file : project.files) {
        const std::string path = partial + "/" + file.name;
        failure = WriteFile(path, file.text);
        if (failure) {
            // A partly written file is removed, and `written` lists only complete files.
            unlink(path.c_str());
            break;
        }
        written.push_back(file.name);
    }
    // Renames start only if every file was written. After a failed rename the remaining files stay
    // in the temporary folder and are deleted below, while files renamed before it stay replaced.
    for (std::size_t k = 0; k < written.size() && !failure; ++k) {
        const std::string from = partial + "/" + written[k];
        const std::string to = folder + "/" + written[k];
        if (std::rename(from.c_str(), to.c_str()) != 0) failure = Errno();
    }
    // Unlinking names that were already renamed fails and is ignored. This empties the temporary
    // folder so that rmdir can remove it; neither call's result is checked.
    for (const std::string& name : written) unlink((partial + "/" + name).c_str());
    rmdir(partial.c_str());
    return failure;
}

}  // namespace ferolan::kicad
