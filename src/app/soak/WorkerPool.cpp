/*
 * Spawns child processes whose standard output runs into a pipe, and serves all those pipes from
 * one poll loop on the calling thread. Start appends a worker, and its position in the vector is
 * the index that Kill and the handlers use, so entries are never removed; Run marks an ended one
 * with -1 in both pipe and process id. Bytes pass through ReadFrom, which cuts them into lines,
 * and the end of a pipe leads to the reaping of its process.
 */
#include "app/soak/WorkerPool.h"

#include <fmt/format.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace soak {

std::string WorkerPool::Exit::ToString() const {
	return signalled ? fmt::format("killed by signal {} ({})", code, strsignal(code)) : fmt::format("exit code {}", code);
}

WorkerPool::~WorkerPool() {
	for (Worker &w : workers) {
		if (w.out >= 0) {
			close(w.out);
		}
		if (w.pid > 0) {
			kill(w.pid, SIGTERM);
			waitpid(w.pid, nullptr, 0);
		}
	}
}

std::string WorkerPool::OwnExecutable() {
	std::error_code error;
	const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
	return error ? std::string() : self.string();
}

int WorkerPool::Start(const std::vector<std::string> &args) {
	const std::string exe = OwnExecutable();
	int pipeEnds[2];
	// Close-on-exec: no worker inherits another's pipe, so each pipe ends when its own worker does.
	if (exe.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0) {
		return -1;
	}
	std::vector<std::string> all{ exe };
	all.insert(all.end(), args.begin(), args.end());
	// These pointers refer into the strings of `all`, which must stay unchanged until the spawn
	// call returns.
	std::vector<char *> argv;
	for (std::string &a : all) {
		argv.push_back(a.data());
	}
	argv.push_back(nullptr);

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	// The duplicate on standard output does not inherit close-on-exec, so it survives into the
	// worker while the original ends close.
	posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
	posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
	posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
	pid_t pid = -1;
	const int failed = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
	posix_spawn_file_actions_destroy(&actions);
	// While the parent held this write end, the pipe would never report its end and Run would not
	// finish.
	close(pipeEnds[1]);
	if (failed) {
		close(pipeEnds[0]);
		return -1;
	}
	workers.push_back({ pid, pipeEnds[0], {} });
	return static_cast<int>(workers.size()) - 1;
}

// False once the worker's output has ended.
bool WorkerPool::ReadFrom(int index, const LineHandler &onLine) {
	Worker &w = workers[index];
	char buffer[4096];
	const ssize_t n = read(w.out, buffer, sizeof buffer);
	if (n < 0 && errno == EINTR) {
		return true;
	}
	if (n <= 0) {
		if (!w.pending.empty()) {
			onLine(index, w.pending);
			w.pending.clear();
		}
		return false;
	}
	w.pending.append(buffer, static_cast<size_t>(n));
	size_t start = 0;
	// With "ab" pending and "c\nde" read, the handler gets "abc" and "de" stays. The view points
	// into `pending`, so it is valid only during the call.
	for (size_t end; (end = w.pending.find('\n', start)) != std::string::npos; start = end + 1) {
		onLine(index, std::string_view(w.pending).substr(start, end - start));
	}
	w.pending.erase(0, start);
	return true;
}

void WorkerPool::Kill(int worker) {
	if (worker >= 0 && worker < static_cast<int>(workers.size()) && workers[worker].pid > 0) {
		kill(workers[worker].pid, SIGKILL);
	}
}

void WorkerPool::Run(const LineHandler &onLine, const ExitHandler &onExit, const std::function<void()> &onWake, int wakeMs) {
	for (;;) {
		std::vector<pollfd> fds;
		std::vector<int> index;
		for (int i = 0; i < static_cast<int>(workers.size()); ++i) {
			if (workers[i].out >= 0) {
				fds.push_back({ workers[i].out, POLLIN, 0 });
				index.push_back(i);
			}
		}
		// The lists are rebuilt each round, so a worker started from onExit or onWake joins at the
		// next poll.
		if (fds.empty()) {
			return;
		}
		if (poll(fds.data(), fds.size(), onWake ? wakeMs : -1) < 0 && errno != EINTR) {
			return;
		}
		if (onWake) {
			onWake();
		}
		for (size_t k = 0; k < fds.size(); ++k) {
			if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR)) || ReadFrom(index[k], onLine)) {
				continue;
			}
			Worker &w = workers[index[k]];
			close(w.out);
			w.out = -1;
			int status = 0;
			waitpid(w.pid, &status, 0);
			// A reaped process id may be reused by the system; -1 keeps Kill and the destructor
			// from signalling it.
			w.pid = -1;
			Exit exit;
			exit.signalled = WIFSIGNALED(status);
			exit.code = exit.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
			onExit(index[k], exit);
		}
	}
}

} // namespace soak
