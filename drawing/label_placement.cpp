#include "drawing/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv::drawing {

bool crosses(Point a, Point b, const Box& box) {
    // Liang-Barsky: clip the segment's parameter range to each side of the box in turn.
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;  // parallel to this side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

double labelWidth(std::string_view text, double fontSize) {
    double em = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte of UTF-8
        if (byte >= 0x80) {
            em += 0.62;  // a dash or a letter beyond ASCII
        } else if (c >= '0' && c <= '9') {
            em += 0.64;
        } else if (c == '(' || c == ')') {
            em += 0.39;
        } else if (c == ',' || c == '.' || c == ' ' || c == '/') {
            em += 0.34;
        } else if (c >= 'A' && c <= 'Z') {
            em += 0.72;
        } else {
            em += 0.62;
        }
    }
    return em * fontSize;
}

void LabelObstacles::addLine(const std::vector<Point>& polyline, int weight) {
    constexpr std::size_t kRun = 6;  // segments
    const std::size_t base = points_.size();
    points_.insert(points_.end(), polyline.begin(), polyline.end());
    for (std::size_t start = 0; start + 1 < polyline.size(); start += kRun) {
        const std::size_t last = std::min(start + kRun, polyline.size() - 1);
        Box around{polyline[start].x, polyline[start].y, polyline[start].x, polyline[start].y};
        for (std::size_t i = start + 1; i <= last; ++i) {
            const Point& p = polyline[i];
            around = {std::min(around.x0, p.x), std::min(around.y0, p.y), std::max(around.x1, p.x),
                      std::max(around.y1, p.y)};
        }
        runs_.push_back({around, base + start, base + last, weight, lines_});
    }
    ++lines_;
}

void LabelObstacles::addDisc(Point centre, double radius) { discs_.push_back({centre, radius}); }

void LabelObstacles::addBox(const Box& box) { boxes_.push_back(box); }

int LabelObstacles::cost(const Box& b) const {
    int c = 0;
    if (b.x0 < bounds_.x0 || b.x1 > bounds_.x1 || b.y0 < bounds_.y0 || b.y1 > bounds_.y1) c += 100;
    for (const Box& other : boxes_)
        if (b.overlaps(other)) c += kLabelOverLabel;
    for (const Disc& d : discs_) {
        const double nx = std::clamp(d.centre.x, b.x0, b.x1), ny = std::clamp(d.centre.y, b.y0, b.y1);
        const double ex = nx - d.centre.x, ey = ny - d.centre.y;
        if (ex * ex + ey * ey < d.radius * d.radius) c += 10;
    }
    // Each line counts once, however often it passes through the box; its runs are listed
    // together.
    int counted = -1;
    for (const Run& r : runs_) {
        if (r.line == counted) continue;
        // A closed test: a run lying along a side of the box still touches it.
        if (r.around.x1 < b.x0 || r.around.x0 > b.x1 || r.around.y1 < b.y0 || r.around.y0 > b.y1) continue;
        for (std::size_t i = r.first + 1; i <= r.last; ++i) {
            if (crosses(points_[i - 1], points_[i], b)) {
                c += r.weight;
                counted = r.line;
                break;
            }
        }
    }
    return c;
}

LabelPlaces::LabelPlaces(const LabelObstacles& obstacles, Point at, double radius, double width, double height,
                         double preferred)
    : obstacles_(&obstacles) {
    constexpr int kTurns[12] = {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6};  // in twelfths of a turn
    constexpr double kGaps[3] = {2.5, 7.0, 13.0};
    auto box = [&](double cx, double cy) {
        boxes_.push_back({cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2});
    };
    for (double gap : kGaps) {
        const double off = radius + gap;
        for (int turn : kTurns) {
            const double a = preferred + turn * std::numbers::pi / 6;
            const double ux = std::cos(a), uy = std::sin(a);
            // The box stands off the mark by the gap in the direction tried, its near side
            // (or corner) towards the mark.
            box(at.x + ux * (off + width / 2), at.y + uy * (off + height / 2));
        }
        // Above, below and beside the mark, the box flush with one side of it rather than
        // centred on it: room a centred box would not find between two lines.
        for (double side : {-1.0, 1.0}) {
            for (double flush : {-1.0, 1.0}) {
                box(at.x + flush * (width / 2 - radius), at.y + side * (off + height / 2));
                box(at.x + side * (off + width / 2), at.y + flush * (height / 2 - radius));
            }
        }
    }
    costs_.assign(boxes_.size(), -1);
}

int LabelPlaces::cost(std::size_t i) const {
    if (costs_[i] < 0) costs_[i] = obstacles_->cost(boxes_[i]);
    return costs_[i];
}

LabelOption LabelPlaces::choose(const std::vector<Box>& placed) const {
    LabelOption best{{}, -1};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        int c = 0;
        for (const Box& p : placed)
            if (boxes_[i].overlaps(p)) c += kLabelOverLabel;
        if (best.cost >= 0 && c >= best.cost) continue;  // no better, whatever else it covers
        c += cost(i);
        if (best.cost < 0 || c < best.cost) best = {boxes_[i], c};
        if (c == 0) break;
    }
    return best;
}

int LabelPlaces::clear() const {
    int n = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) n += cost(i) == 0;
    return n;
}

}  // namespace orv::drawing
