// Starts the game once for each file of one folder of the built game (data, gfx or snd), with that
// file damaged in one way (removed, empty, truncated to half, replaced by random bytes of the same
// length, or by a named pipe that nobody writes to), and plays a short script. Every run must end by itself within the time limit, without a
// crash or a sanitizer report, and either play the script through (the game carried on without the
// piece) or stop with a message that names the damaged file (the game refused it).
//
//   damaged_start PLAY GAME_FOLDER SCRIPT FOLDER DAMAGE [SECONDS]
//
// The last line is "N passed, N failed"; the exit status is 0 when nothing failed.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<char>;

Bytes readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Puts the damaged file in place.
void damage(const std::string& how, const std::string& name, Bytes bytes, const fs::path& target) {
    fs::remove(target);
    if (how == "removed") return;
    if (how == "pipe") {
        if (::mkfifo(target.c_str(), 0644) != 0) {
            std::perror("mkfifo");
            std::exit(2);
        }
        return;
    }
    if (how == "empty") bytes.clear();
    else if (how == "truncated") bytes.resize(bytes.size() / 2);
    else if (how == "random") {
        std::mt19937 rng(static_cast<uint32_t>(std::hash<std::string>{}(name)));
        for (char& c : bytes) c = static_cast<char>(rng());
    } else {
        std::fprintf(stderr, "unknown damage %s\n", how.c_str());
        std::exit(2);
    }
    writeAll(target, bytes);
}

struct Outcome {
    bool finished = false;  // false: killed at the time limit
    int status = 0;
    std::string output;
};

// Runs the command in its own process group with stdout and stderr to a file.
Outcome run(const std::vector<std::string>& argv, const fs::path& log, int seconds) {
    Outcome o;
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        ::setpgid(0, 0);
        std::FILE* f = std::freopen(log.c_str(), "w", stdout);
        if (!f || ::dup2(::fileno(stdout), 2) < 0) ::_exit(125);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(126);
    }
    ::setpgid(child, child);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const pid_t done = ::waitpid(child, &o.status, WNOHANG);
        if (done == child) {
            o.finished = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-child, SIGKILL);
            ::waitpid(child, &o.status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const Bytes text = readAll(log);
    o.output.assign(text.begin(), text.end());
    return o;
}

std::string firstLineWith(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    if (at == std::string::npos) return {};
    const size_t start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    const size_t end = text.find('\n', at);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: damaged_start PLAY GAME_FOLDER SCRIPT FOLDER DAMAGE [SECONDS]\n");
        return 2;
    }
    const std::string play = fs::absolute(argv[1]).string();
    const fs::path game = fs::absolute(argv[2]);
    const std::string script = fs::absolute(argv[3]).string();
    const std::string folder = argv[4], how = argv[5];
    const int seconds = argc > 6 ? std::atoi(argv[6]) : 60;

    // A scratch copy of the game folder, restored after each run.
    char pattern[] = "/tmp/varnel-damage-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    const fs::path work = pattern;
    for (const char* part : {"data", "gfx", "snd"}) fs::copy(game / part, work / part, fs::copy_options::recursive);

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(game / folder))
        if (entry.is_regular_file()) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());

    int passed = 0, failed = 0;
    for (const fs::path& name : files) {
        const fs::path target = work / folder / name;
        const std::string label = folder + "/" + name.string() + " " + how;
        damage(how, name.string(), readAll(game / folder / name), target);
        fs::remove_all(work / "save");
        fs::remove(work / "prefs");

        const Outcome o = run({play, "--folder", work.string(), script}, work / "run.log", seconds);
        std::string verdict;
        bool good = false;
        const bool sanitizer = o.output.find("Sanitizer") != std::string::npos ||
                               o.output.find("runtime error:") != std::string::npos;
        if (!o.finished) {
            verdict = "HANG: still running after " + std::to_string(seconds) + " s";
        } else if (WIFSIGNALED(o.status)) {
            verdict = "CRASH: signal " + std::to_string(WTERMSIG(o.status));
        } else if (sanitizer) {
            verdict = "CRASH: " + firstLineWith(o.output, o.output.find("Sanitizer") != std::string::npos ? "Sanitizer" : "runtime error:");
        } else if (WEXITSTATUS(o.status) == 0) {
            verdict = "carried on";
            good = true;
        } else if (WEXITSTATUS(o.status) == 1 && !firstLineWith(o.output, name.string()).empty()) {
            verdict = "refused: " + firstLineWith(o.output, name.string());
            good = true;
        } else {
            verdict = "FAILED without naming the file (exit " + std::to_string(WEXITSTATUS(o.status)) + ")";
        }
        std::printf("%-40s %s\n", label.c_str(), verdict.c_str());
        if (!good) std::printf("---- output ----\n%s----------------\n", o.output.c_str());
        std::fflush(stdout);
        (good ? passed : failed)++;

        fs::remove(target);
        fs::copy_file(game / folder / name, target);
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
