#include "core/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "core/error.h"

namespace umo {

namespace {

std::string kind_of_mode(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

}  // namespace

std::string non_file_kind(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "";
    return kind_of_mode(st.st_mode);
}

std::optional<FileStamp> file_stamp(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0,
                     int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
}

// A FIFO opened for reading blocks until a writer comes, so the file is
// opened without blocking and looked at before anything is read. A directory
// opens too, and claims a length of 2^63 - 1 bytes; a device would never end.
// Only plain files are read.
FileHandle FileHandle::open_read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw file_open_error(path);
    struct stat st;
    if (fstat(fd, &st) != 0) {
        ::close(fd);
        throw file_open_error(path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw file_open_error(path, "it is " + kind_of_mode(st.st_mode));
    }
    // Reads of a regular file never block; the flag goes for good measure.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        throw file_open_error(path);
    }
    FileHandle h(f);
    h.size_ = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    return h;
}

bool FileHandle::seek(uint64_t offset) {
    return fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) == 0;
}

size_t FileHandle::read(void* out, size_t n) {
    return std::fread(out, 1, n, file_.get());
}

}  // namespace umo
