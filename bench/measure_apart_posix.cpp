/*
 * Forks a child that measures the picture and sends its Figures through a pipe as raw bytes. The
 * parent reads them, then reaps the child with wait4, which also yields that child's peak memory.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/picture_figures.h"

namespace tavrine {

bool MeasureApart(int64_t placements, const std::string& folder, Figures& figures, long& peakKiB) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(channel[0]);
    const Figures measured = MeasurePicture(placements, folder);
    const bool sent = write(channel[1], &measured, sizeof measured) == sizeof measured;
    // _exit leaves out the exit handlers and the stdio buffers inherited from the parent, whose
    // pending output would otherwise appear twice.
    _exit(sent && measured.ok ? 0 : 1);
  }
  // With the parent's write end closed, read returns at end of file if the child dies without
  // sending.
  close(channel[1]);
  const bool received = read(channel[0], &figures, sizeof figures) == sizeof figures;
  close(channel[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  peakKiB = usage.ru_maxrss;
  return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tavrine
