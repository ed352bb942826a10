// manpage: writes a program's man page from a template, filling in the synopsis and the options
// from what the program itself prints with --help, so that the man page and --help never differ.
// usage: manpage --program PATH --template FILE --version VERSION --out FILE
// The template's @SYNOPSIS@, @OPTIONS@ and @VERSION@ are replaced; everything else is copied.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/manpage/ManPage.h"

namespace fs = std::filesystem;

// Passed on to the child, so the program runs with the same environment as this tool.
extern char** environ;

namespace {

constexpr const char* kUsage = "usage: manpage --program PATH --template FILE --version VERSION --out FILE\n";

// What the program prints on standard output with --help; false unless it ran and exited 0.
bool HelpText(const fs::path& program, std::string& text) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's write end; standard error is left alone, so
  // the program's own messages still show.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // Held in non-const strings because the argument array takes pointers to mutable characters.
  std::string path = program.string(), help = "--help";
  char* argv[] = {path.data(), help.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or the read loop below would never see the end of the
  // file.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return false;
  }
  char buffer[4096];
  // Reads to the end before waiting: a child with more output than the pipe holds would otherwise
  // block, and the wait with it.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // A signal can interrupt the wait, which is then simply repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The exit code means something only after a normal exit; death by a signal counts as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The search resumes after the inserted value, so a value that contains the placeholder is not
// expanded again and cannot loop forever.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path program, templateFile, out;
  std::string version;
  // Arguments are read as pairs of flag and value, and an unknown flag clears the program so that
  // the check below fails.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i];
    if (arg == "--program")
      program = argv[i + 1];
    else if (arg == "--template")
      templateFile = argv[i + 1];
    else if (arg == "--version")
      version = argv[i + 1];
    else if (arg == "--out")
      out = argv[i + 1];
    else
      program.clear();
  }
  // Whole pairs plus the program name make argc odd; an even count means a flag without its value,
  // which the loop skipped.
  if (argc % 2 == 0 || program.empty() || templateFile.empty() || version.empty() || out.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  std::string usage;
  if (!HelpText(program, usage)) {
    std::fprintf(stderr, "manpage: %s --help did not run or did not exit 0\n", program.c_str());
    return 1;
  }
  // Both the help text and the template are checked before the output is touched, so a failure up
  // to there leaves the existing page as it was.
  const manpage::ManPageParts parts = manpage::FromUsage(usage);
  if (!parts.error.empty()) {
    std::fprintf(stderr, "manpage: %s --help: %s\n", program.c_str(), parts.error.c_str());
    return 1;
  }
  std::ifstream in(templateFile);
  if (!in) {
    std::fprintf(stderr, "manpage: cannot read %s\n", templateFile.c_str());
    return 1;
  }
  std::ostringstream page;
  page << in.rdbuf();
  std::string text = page.str();
  // These two placeholders include the line break because their values end in one; without it a
  // blank line would follow. The version has none, so it can stand within a line.
  ReplaceAll(text, "@SYNOPSIS@\n", parts.synopsis);
  ReplaceAll(text, "@OPTIONS@\n", parts.options);
  ReplaceAll(text, "@VERSION@", manpage::RoffText(version));

  // Kept in the target's directory, so the rename stays on one file system and replaces the old
  // page in one step.
  const fs::path temporary = out.parent_path() / (".tmp-" + out.filename().string());
  std::error_code ec;
  // The result is not checked here: if the directory is missing, opening the temporary file fails
  // and is reported below.
  fs::create_directories(out.parent_path(), ec);
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing brings out write errors still hidden in the buffer, and a failed open shows here
    // too. The enclosing block closes the file before the rename.
    if (!file.flush()) {
      std::fprintf(stderr, "manpage: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  fs::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "manpage: cannot move %s into place: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
