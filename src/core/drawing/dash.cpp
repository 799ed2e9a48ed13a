/*
 * Cuts a path into dashes. dashPath checks the interval list, flattens the path into polylines and
 * measures them. It then walks each contour, taking intervals in turn, and hands each "on" span to
 * that contour's ContourWalker, which draws it as a moveTo followed by lineTos. The walker keeps
 * its segment index and start distance between calls, so spans must come in increasing distance.
 */
#include "core/drawing/dash.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dorvo {
namespace {

// Walks one flattened contour, appending the piece from `from` to `to` (distances along it).
class ContourWalker {
 public:
  explicit ContourWalker(const Polyline& line) : points_(line.points) {
    // Repeating the first point adds the closing edge, so walked distances match polylineLength,
    // which counts that edge.
    if (line.closed && points_.size() > 1) points_.push_back(points_.front());
  }

  void appendPiece(Path& out, double from, double to) {
    // Pieces come in increasing order: the walk resumes where the last one stopped.
    advanceTo(from);
    out.moveTo(pointAt(from));
    while (index_ + 1 < points_.size() && segmentEnd() < to) {
      out.lineTo(points_[index_ + 1]);
      segmentStart_ = segmentEnd();
      ++index_;
    }
    out.lineTo(pointAt(to));
  }

 private:
  double segmentLength() const {
    const Offset a = points_[index_], b = points_[index_ + 1];
    return std::hypot(b.x - a.x, b.y - a.y);
  }
  double segmentEnd() const { return segmentStart_ + segmentLength(); }
  void advanceTo(double d) {
    // The index stops on the last segment even past its end, leaving pointAt to clamp; with points
    // A, B, C it never exceeds 1.
    while (index_ + 2 < points_.size() && segmentEnd() < d) {
      segmentStart_ = segmentEnd();
      ++index_;
    }
  }
  Offset pointAt(double d) {
    advanceTo(d);
    if (index_ + 1 >= points_.size()) return points_.back();
    const double len = segmentLength();
    // A zero-length segment yields its start point.
    const double t = len > 0 ? std::clamp((d - segmentStart_) / len, 0.0, 1.0) : 0.0;
    const Offset a = points_[index_], b = points_[index_ + 1];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }

  std::vector<Offset> points_;
  size_t index_ = 0;
  double segmentStart_ = 0;
};

}  // namespace

bool isUsableDashPattern(const std::vector<double>& intervals) {
  if (intervals.empty()) return false;
  double sum = 0;
  for (double v : intervals) {
    if (!std::isfinite(v) || v < 0) return false;
    sum += v;
  }
  // Finite values can still add up to an infinite sum.
  return sum > 0 && std::isfinite(sum);
}

Path dashPath(const Path& path, const std::vector<double>& intervals, size_t maxDashes) {
  if (!isUsableDashPattern(intervals)) return path;
  const std::vector<Polyline> lines = path.flatten();
  std::vector<double> lengths;
  double total = 0;
  for (const auto& line : lines) total += lengths.emplace_back(polylineLength(line));
  const double cycle = std::accumulate(intervals.begin(), intervals.end(), 0.0);
  // On and off intervals are counted alike: length 100, cycle 10 and two intervals estimate 20
  // pieces.
  if (total / cycle * double(intervals.size()) > double(maxDashes)) return path;

  Path out;
  size_t position = 0;  // carries on across contours
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].points.size() < 2) continue;
    ContourWalker walker(lines[i]);
    const double length = lengths[i];
    // The on/off phase restarts for each contour but position does not: with {5, 3}, a contour 5
    // long uses the 5, so the next contour draws its first 3 as a dash.
    bool drawing = true;
    for (double d = 0; d < length;) {
      const double n = intervals[position];
      position = (position + 1) % intervals.size();
      // Zero-length dashes are skipped, and the last dash is cut at the contour's end.
      if (drawing && n > 0) walker.appendPiece(out, d, std::min(d + n, length));
      d += n;
      drawing = !drawing;
    }
  }
  return out;
}

}  // namespace dorvo
