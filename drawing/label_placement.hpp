// Where a label goes beside its mark: clear of the lines and marks drawn, of the other labels,
// and inside the picture. A label is tried in twelve directions round its mark, the preferred
// one first, at three distances, and flush with a side of the mark; the first place that
// touches nothing is taken, else the one that touches least (a label over another weighs most,
// then a heavy line or a mark, then a faint line). Drawing coordinates only: nothing of the
// analysis depends on it.
#pragma once

#include <string_view>
#include <vector>

namespace orv::drawing {

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x1, y0 <= y1 (y down)
    bool overlaps(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

// Whether the segment from a to b passes through the box.
bool crosses(Point a, Point b, const Box& box);

// The width of a label in a sans-serif font of this size, from the widest of the usual fonts'
// advances (DejaVu Sans, Liberation Sans), so that the estimate errs on the wide side.
double labelWidth(std::string_view text, double fontSize);

// A place for a label and what it covers of the picture's lines and marks.
struct LabelOption {
    Box box;
    int cost = 0;  // 0: clear of every line and mark, and inside the picture
};

// The cost of covering another label.
inline constexpr int kLabelOverLabel = 30;

// The lines and marks of one picture that labels keep clear of.
class LabelObstacles {
public:
    // Labels must lie inside `bounds`.
    explicit LabelObstacles(Box bounds) : bounds_(bounds) {}

    // A drawn line, as a polyline; `weight` ranks how bad it is to cover it.
    void addLine(const std::vector<Point>& polyline, int weight);
    // A mark, or a text of the picture, that no label may cover.
    void addDisc(Point centre, double radius);
    void addBox(const Box& box);

    // The places tried for a label of width x height beside a mark of `radius` at `at`, the
    // direction `preferred` (radians, on the screen, y down) first, each with its cost.
    std::vector<LabelOption> options(Point at, double radius, double width, double height, double preferred) const;

private:
    int cost(const Box& b) const;

    // A few segments of a line with the box round them, so that most are passed over at once.
    struct Run {
        Box around;
        std::vector<Point> points;
        int weight;
        int line;
    };
    struct Disc {
        Point centre;
        double radius;
    };
    Box bounds_;
    std::vector<Run> runs_;
    int lines_ = 0;
    std::vector<Disc> discs_;
    std::vector<Box> boxes_;
};

// The first of the options of least cost once covering a label of `placed` is counted too.
LabelOption choose(const std::vector<LabelOption>& options, const std::vector<Box>& placed);

}  // namespace orv::drawing
