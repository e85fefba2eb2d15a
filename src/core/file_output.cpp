/*
 * Builds a file under a temporary name and renames it over the target, so the target holds either
 * its old contents or the complete new ones. The constructor opens the temporary file, write and
 * flush fill it while flushed_ and pending_ count its bytes, and commit syncs before renaming.
 * Errors in these calls go through fail, which cuts the file back to flushed_ and throws.
 */
#include "core/file_output.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/error.h"
#include "core/file_handle.h"

namespace umo {

namespace {

std::string create_error(const std::string& path, const std::string& why) {
    return "Cannot create file \"" + path + "\": " + why + ".";
}

// The mode a new file gets, or the old file's when one is replaced.
mode_t mode_for(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    // umask can be read only by setting it, so the old value is put straight back; a mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileOutput::FileOutput(const std::string& path) : path_(path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        throw Error(create_error(path, "it is " + non_file_kind(path)));
    }
    std::vector<char> name(path.begin(), path.end());
    const char suffix[] = ".tmp-XXXXXX";
    // sizeof counts the terminating NUL, which mkostemp needs after the six X's.
    name.insert(name.end(), suffix, suffix + sizeof suffix);
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw Error(create_error(path, std::strerror(errno)));
    temp_ = name.data();
    fchmod(fd, mode_for(path));
    file_ = fdopen(fd, "wb");
    if (!file_) {
        // Saved first, because close and remove may overwrite errno.
        const int error = errno;
        ::close(fd);
        std::remove(temp_.c_str());
        throw Error(create_error(path, std::strerror(error)));
    }
}

FileOutput::~FileOutput() {
    if (file_) std::fclose(file_);
    if (!committed_) std::remove(temp_.c_str());
}

void FileOutput::fail(int error) {
    // Drops the buffered bytes first; otherwise a later flush or fclose would still write them
    // after the cut.
    __fpurge(file_);
    if (ftruncate(fileno(file_), static_cast<off_t>(flushed_)) == 0) {
        fseeko(file_, static_cast<off_t>(flushed_), SEEK_SET);
    }
    pending_ = 0;
    throw Error("Cannot write file \"" + path_ + "\": " + std::strerror(error) + ".");
}

void FileOutput::write(const void* data, size_t n) {
    if (n > 0 && std::fwrite(data, 1, n, file_) != n) fail(errno);
    pending_ += n;
}

void FileOutput::flush() {
    if (std::fflush(file_) != 0) fail(errno);
    flushed_ += pending_;
    pending_ = 0;
}

void FileOutput::commit() {
    flush();
    if (fsync(fileno(file_)) != 0 && errno != EINVAL) fail(errno);
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
    committed_ = true;
}

void write_file_atomically(const std::string& path, std::span<const uint8_t> bytes) {
    FileOutput out(path);
    out.write(bytes.data(), bytes.size());
    out.commit();
}

}  // namespace umo
