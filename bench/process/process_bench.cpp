// Whole processes timed against the bare programs (bare_window.cpp) in the same run: the start-up to
// the launcher's first presented frame, and one frame of every screen set up by a script of
// bench/frames/, in the window and headless. Run it on a display (xvfb-run on a machine without
// one); bench/process/run.sh builds everything and runs it under xvfb-run.
//
// A frame's cost is the CPU time of the process, all its threads (the software OpenGL driver's
// too), per frame: a run with 2N frames less a run with N, over N, so that the start-up cancels.
// The frame hold of 14 ms is sleep and costs nothing. With --before DIR a second build of the game
// (DIR holding its varnel-play and files) is measured alongside, run for run. The start-up is the wall time from starting
// the process to the line that follows its first presented frame.
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path game = "build-bench/game";  // varnel-play and the game's files
    fs::path before;                       // another build of the game, measured alongside
    fs::path bare = "build-bench/bench/varnel_bare";
    fs::path scripts = "bench/frames";
    int rounds = 3;
    int startups = 7;
    int windowFrames = 150;     // N of the window runs (N and 2N frames)
    int headlessFrames = 20000;  // N of the headless runs
    std::string only;           // a script name: only that screen
};

struct Run {
    bool ok = false;
    int status = -1;
    double markerMs = -1;  // wall time from the start to the marker line, -1 when not seen
    double cpuMs = 0;      // user + system time of the process and its threads
    long peakKb = 0;       // peak resident memory
    std::string output;
};

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Runs argv with its standard error read line by line; stdout goes nowhere.
Run run(const std::vector<std::string>& argv, const std::string& marker) {
    Run r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        if (FILE* null = std::freopen("/dev/null", "w", stdout)) (void)null;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            if (r.markerMs < 0 && !marker.empty() && line.rfind(marker, 0) == 0) r.markerMs = msSince(t0);
            r.output += line + "\n";
            line.clear();
        }
    }
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.ok = r.status == 0;
    r.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    r.peakKb = usage.ru_maxrss;
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string readText(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// One build of the game: its varnel-play plays in a folder of its own with the game's files linked.
struct Game {
    std::string label;
    fs::path dir, folder;
    std::vector<double> start;
    std::map<std::string, std::vector<double>> window, headless;
    std::map<std::string, long> peak;
};

class Bench {
public:
    explicit Bench(Options o) : o_(std::move(o)) {
        char pattern[] = "/tmp/varnel-process-bench-XXXXXX";
        work_ = mkdtemp(pattern);
        if (!o_.before.empty()) add("before", o_.before);
        add(o_.before.empty() ? "game" : "now", o_.game);
    }
    ~Bench() {
        std::error_code ignored;
        fs::remove_all(work_, ignored);
    }

    void startUp() {
        const fs::path script = work_ / "start.play";
        // The command after the first frame is traced when the step that follows that frame runs.
        writeText(script, "prefs 5=1 60=1\nframes 1\nmove 5 5\n");
        std::vector<double> bare;
        std::vector<std::vector<double>> game(games_.size());
        for (int i = 0; i < o_.startups; ++i) {
            const Run b = run({o_.bare.string(), "startup"}, "presented");
            if (b.markerMs >= 0) bare.push_back(b.markerMs);
            for (size_t g = 0; g < games_.size(); ++g) {
                const Run r = run(play(games_[g], {"--window", "--trace"}, script), "[step 1]");
                if (r.markerMs >= 0) game[g].push_back(r.markerMs);
            }
        }
        startBare_.push_back(median(bare));
        for (size_t g = 0; g < games_.size(); ++g) games_[g].start.push_back(median(game[g]));
    }

    void frames() {
        bareFrame_.push_back(perFrame({o_.bare.string(), "frames"}, o_.windowFrames));
        std::vector<fs::path> scripts;
        for (const auto& e : fs::directory_iterator(o_.scripts))
            if (e.path().extension() == ".play" && (o_.only.empty() || e.path().stem() == o_.only))
                scripts.push_back(e.path());
        std::sort(scripts.begin(), scripts.end());
        for (const fs::path& s : scripts) {
            const std::string name = s.stem().string();
            for (Game& g : games_) {
                long peak = 0;
                g.window[name].push_back(perScript(g, s, true, o_.windowFrames, &peak));
                g.headless[name].push_back(perScript(g, s, false, o_.headlessFrames, nullptr));
                g.peak[name] = std::max(g.peak[name], peak);
            }
        }
    }

    void report() const {
        const double bareStart = median(startBare_);
        std::printf("\n| start-up to the first presented frame | ms | difference to bare, ms |\n|---|---|---|\n");
        std::printf("| bare SDL + OpenGL, 400x300 window | %.0f | |\n", bareStart);
        for (const Game& g : games_) {
            const double m = median(g.start);
            std::printf("| the game's launcher (%s) | %.0f | %+.0f |\n", g.label.c_str(), m, m - bareStart);
        }
        const double bare = median(bareFrame_);
        std::printf("\n| one frame | build | window, CPU ms | x bare | headless, CPU us | peak RSS, MB |\n");
        std::printf("|---|---|---|---|---|---|\n");
        std::printf("| bare: one 800x600 picture, 300 quads | | %.2f | 1.00 | | |\n", bare);
        for (const auto& [name, unused] : games_.back().window) {
            for (const Game& g : games_) {
                const double w = median(g.window.at(name)), h = median(g.headless.at(name));
                if (w < 0) {
                    std::printf("| %s | %s | (did not run) | | | |\n", name.c_str(), g.label.c_str());
                    continue;
                }
                std::printf("| %s | %s | %.2f | %.2f | %.0f | %.1f |\n", name.c_str(), g.label.c_str(), w, w / bare,
                            h * 1000.0, static_cast<double>(g.peak.at(name)) / 1024.0);
            }
        }
    }

private:
    void add(const std::string& label, const fs::path& dir) {
        Game g;
        g.label = label;
        g.dir = dir;
        g.folder = work_ / label;
        fs::create_directories(g.folder / "save");
        for (const char* d : {"gfx", "snd", "data"}) fs::create_directory_symlink(fs::absolute(dir / d), g.folder / d);
        games_.push_back(std::move(g));
    }

    std::vector<std::string> play(const Game& g, std::vector<std::string> options, const fs::path& script) const {
        std::vector<std::string> argv = {(g.dir / "varnel-play").string(), "--folder", g.folder.string()};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(script.string());
        return argv;
    }

    // CPU ms per frame of a program taking its frame count as the last argument.
    double perFrame(std::vector<std::string> argv, int n) const {
        argv.push_back(std::to_string(n));
        const Run a = run(argv, "");
        argv.back() = std::to_string(2 * n);
        const Run b = run(argv, "");
        if (!a.ok || !b.ok) return -1;
        return (b.cpuMs - a.cpuMs) / n;
    }

    // CPU ms per frame of the screen a script sets up, held for n and 2n frames.
    double perScript(const Game& g, const fs::path& script, bool window, int n, long* peak) const {
        const std::string body = readText(script);
        Run runs[2];
        for (int k = 0; k < 2; ++k) {
            const fs::path held = work_ / ("held" + std::to_string(k) + ".play");
            writeText(held, body + "\nframes " + std::to_string((k + 1) * n) + "\n");
            runs[k] = run(play(g, window ? std::vector<std::string>{"--window"} : std::vector<std::string>{}, held), "");
            if (!runs[k].ok) {
                std::fprintf(stderr, "%s (%s%s): varnel-play ended with %d\n%s", script.filename().c_str(),
                             g.label.c_str(), window ? ", window" : "", runs[k].status, runs[k].output.c_str());
                return -1;
            }
        }
        if (peak) *peak = std::max(runs[0].peakKb, runs[1].peakKb);
        return (runs[1].cpuMs - runs[0].cpuMs) / n;
    }

    Options o_;
    fs::path work_;
    std::vector<Game> games_;
    std::vector<double> startBare_, bareFrame_;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--game") o.game = v;
        else if (k == "--before") o.before = v;
        else if (k == "--bare") o.bare = v;
        else if (k == "--scripts") o.scripts = v;
        else if (k == "--rounds") o.rounds = std::max(1, std::atoi(v.c_str()));
        else if (k == "--startups") o.startups = std::max(1, std::atoi(v.c_str()));
        else if (k == "--window-frames") o.windowFrames = std::max(1, std::atoi(v.c_str()));
        else if (k == "--headless-frames") o.headlessFrames = std::max(1, std::atoi(v.c_str()));
        else if (k == "--only") o.only = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", k.c_str());
            return 2;
        }
    }
    if (!fs::exists(o.game / "varnel-play") || !fs::exists(o.bare) ||
        (!o.before.empty() && !fs::exists(o.before / "varnel-play"))) {
        std::fprintf(stderr, "needs %s and %s (build the varnel-play and varnel_bare targets)\n",
                     (o.game / "varnel-play").c_str(), o.bare.c_str());
        return 2;
    }
    Bench bench(o);
    for (int r = 0; r < o.rounds; ++r) {
        std::fprintf(stderr, "round %d of %d\n", r + 1, o.rounds);
        bench.startUp();
        bench.frames();
    }
    bench.report();
    return 0;
}
