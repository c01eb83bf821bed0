#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe for a test that a read must refuse at once. Should a read wait
// on it for a writer instead, a writer comes every two seconds and goes
// without a byte, so that the read ends (with nothing) and the test can tell
// that a reader waited, rather than hang.
class FifoWithALateWriter {
public:
    explicit FifoWithALateWriter(const QString& path) : path_(path.toStdString()) {
        made_ = mkfifo(path_.c_str(), 0644) == 0;
        writer_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            while (!over_.wait_for(lock, std::chrono::seconds(2), [this] { return done_; })) {
                // Opened without waiting only while a reader holds the pipe.
                const int end = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (end >= 0) {
                    readerWaited_ = true;
                    close(end);
                }
            }
        });
    }
    ~FifoWithALateWriter() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        over_.notify_all();
        writer_.join();
    }
    FifoWithALateWriter(const FifoWithALateWriter&) = delete;
    FifoWithALateWriter& operator=(const FifoWithALateWriter&) = delete;

    bool Made() const { return made_; }
    // Whether a reader ever held the pipe open as the writer came.
    bool AReaderWaited() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return readerWaited_;
    }

private:
    std::string path_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable over_;
    bool done_ = false;
    bool readerWaited_ = false;
    std::thread writer_;
};
