#pragma once
// What can sit at a save path on a real disk besides a regular file.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

enum class NonFile { Pipe, Socket, Folder };

// Replaces whatever is at `path` by a thing of that kind.
inline void PutNonFile(const std::string& path, NonFile kind) {
    std::filesystem::remove(path);
    switch (kind) {
        case NonFile::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case NonFile::Folder: ASSERT_TRUE(std::filesystem::create_directory(path)); break;
        case NonFile::Socket: {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(fd, 0);
            sockaddr_un at{};
            at.sun_family = AF_UNIX;
            ASSERT_LT(path.size(), sizeof at.sun_path);
            std::memcpy(at.sun_path, path.c_str(), path.size() + 1);
            EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
            ::close(fd);  // the socket's file stays
            break;
        }
    }
}
