#pragma once

#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program that holds a file under a write lease, as a file server
// holds one for a client that has it open, in a process of its own. When
// another program opens the file, the system asks the holder to let the
// lease go: it runs `beforeLettingGo` (which may do only what a signal
// handler may), notes that it was asked, and lets the lease go.
class LeaseHolder {
public:
    explicit LeaseHolder(const QString& path, void (*beforeLettingGo)() = nullptr) {
        if (pipe(told_) != 0) {
            return;
        }
        const QByteArray name = path.toLocal8Bit();
        holder_ = fork();
        if (holder_ == 0) {
            HolderEnd() = told_[1];
            BeforeLettingGo() = beforeLettingGo;
            std::signal(SIGIO, LetGo);
            Leased() = open(name.constData(), O_RDONLY);
            const char granted = fcntl(Leased(), F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
            if (write(told_[1], &granted, 1) != 1 || granted == 'n') {
                _exit(1);
            }
            while (true) {
                pause();
            }
        }
        char granted = 'n';
        granted_ = holder_ > 0 && read(told_[0], &granted, 1) == 1 && granted == 'y';
    }
    ~LeaseHolder() {
        if (holder_ > 0) {
            kill(holder_, SIGKILL);
            waitpid(holder_, nullptr, 0);
        }
        close(told_[0]);
        close(told_[1]);
    }
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;

    // Whether the system granted the lease: some file systems grant none.
    bool Granted() const { return granted_; }

    // Whether another program's open asked the holder to let the lease go.
    bool AskedToLetGo() const {
        fcntl(told_[0], F_SETFL, O_NONBLOCK);
        char asked = 'n';
        return read(told_[0], &asked, 1) == 1 && asked == 'a';
    }

private:
    // The holder's own, set once it is forked.
    static int& Leased() {
        static int leased = -1;
        return leased;
    }
    static int& HolderEnd() {
        static int end = -1;
        return end;
    }
    static void (*&BeforeLettingGo())() {
        static void (*before)() = nullptr;
        return before;
    }
    static void LetGo(int) {
        if (BeforeLettingGo() != nullptr) {
            BeforeLettingGo()();
        }
        const char asked = 'a';
        const bool noted = write(HolderEnd(), &asked, 1) == 1;
        static_cast<void>(noted);
        fcntl(Leased(), F_SETLEASE, F_UNLCK);
    }

    int told_[2] = {-1, -1};
    pid_t holder_ = -1;
    bool granted_ = false;
};
