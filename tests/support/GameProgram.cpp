/*
 * Runs a program through the shell under a time limit, collects its output and sorts its ending
 * into exit, timeout or signal. RunProgram quotes each argument, drains the pipe and then decodes
 * the status; HasLine searches such output line by line. The remaining helpers copy, read and
 * replace files.
 */
#include "support/GameProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace testing_support {
namespace {
// A single quote inside the argument closes the quoting, adds an escaped quote and reopens it:
// it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args, int seconds) {
    // timeout(1) ends a run that hangs; its own status 124 tells that apart from the program's.
    std::string command = "timeout -s KILL " + std::to_string(seconds) + " " + Quoted(program);
    for (const auto& a : args) command += " " + Quoted(a);
    command += " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // A caller then sees status -1, both flags false and no output.
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int raw = pclose(pipe);
    if (!WIFEXITED(raw)) return run;
    int status = WEXITSTATUS(raw);
    // timeout(1) reports a killed program as 128 + 9 and a program ended by another signal as 128 + it.
    if (status == 137) {
        run.timedOut = true;
    } else if (status > 128) {
        // An abort, signal 6, reads as 134; status keeps its -1.
        run.signalled = true;
    } else {
        run.status = status;
    }
    return run;
}

bool HasLine(const std::string& output, const std::vector<std::string>& texts) {
    size_t start = 0;
    // The <= also tests the empty piece after a final newline, and lets empty output match when
    // `texts` is empty.
    while (start <= output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(start, end - start);
        bool all = true;
        for (const auto& t : texts) all = all && line.find(t) != std::string::npos;
        if (all) return true;
        start = end + 1;
    }
    return false;
}

void CopyData(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without an overwrite option, a file already present in `to` makes this throw.
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace testing_support
