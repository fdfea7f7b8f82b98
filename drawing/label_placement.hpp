// Where a label goes beside its mark: clear of the lines and marks drawn, of the other labels,
// and inside the picture. A label is tried in twelve directions round its mark, the preferred
// one first, at three distances, and flush with a side of the mark; the first place that
// touches nothing is taken, else the one that touches least (leaving the picture weighs most,
// then covering another label, then a mark, then a line by the weight it is given). Drawing
// coordinates only: nothing of the analysis depends on it.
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

// A place for a label and what it covers of the picture.
struct LabelOption {
    Box box;
    int cost = 0;  // 0: clear of every line, mark and label, and inside the picture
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

    // What a label in the box covers.
    int cost(const Box& b) const;

private:
    // A few segments of a line (points_[first..last]) with the box round them, so that most
    // are passed over at once.
    struct Run {
        Box around;
        std::size_t first, last;
        int weight;
        int line;
    };
    struct Disc {
        Point centre;
        double radius;
    };
    Box bounds_;
    std::vector<Point> points_;
    std::vector<Run> runs_;
    int lines_ = 0;
    std::vector<Disc> discs_;
    std::vector<Box> boxes_;
};

// The places tried for one label of width x height beside a mark of `radius` at `at`, in
// order: twelve directions from `preferred` (radians, on the screen, y down) at three
// distances, then boxes flush with a side of the mark. What each covers of the picture is
// found when first asked, so that a label whose first place is clear costs one look.
class LabelPlaces {
public:
    LabelPlaces(const LabelObstacles& obstacles, Point at, double radius, double width, double height,
                double preferred);

    // The first place of least cost, covering a label of `placed` counted too.
    LabelOption choose(const std::vector<Box>& placed) const;
    // How many places touch nothing of the picture: a label with few is best placed early.
    int clear() const;

private:
    int cost(std::size_t i) const;

    const LabelObstacles* obstacles_;
    std::vector<Box> boxes_;
    mutable std::vector<int> costs_;  // -1: not looked at yet
};

}  // namespace orv::drawing
