#pragma once
// The process's resident memory in MiB, read from /proc (the figure the memory benchmarks report).
#include <unistd.h>

#include <fstream>

inline double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
