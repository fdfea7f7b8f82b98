/*
 * Finds a rational basis Q that turns a finite group of integer matrices into the exact element
 * set of one catalogue point group. catalogueOrientation checks the group axioms, fixes the type
 * by signature, then tries candidate frames until every conjugated matrix is a catalogue element
 * and together they make up the target set. elementsOf and matrixOf apply such a Q in opposite
 * directions, from matrices to element numbers and back. Input errors mean unusable matrices; Data
 * errors mean that the tables or the basis do not fit.
 */
#include "analysis/point_group_orientation.hpp"

#include <algorithm>

#include "analysis/analysis_error.hpp"
#include "analysis/element_products.hpp"
#include "analysis/space_group.hpp"
#include "analysis/space_group_identification.hpp"
#include "analysis/symmetry_frames.hpp"

namespace orv::space {

using ferroic::Int;
using ferroic::Mat3;
using ferroic::RMat3;

namespace {

// The group axioms on a finite set of matrices: every one invertible over the integers, the
// identity among them, closed under products (then inverses follow for a finite set).
void requireGroup(std::span<const Mat3> group) {
    if (group.empty()) fail(ErrorKind::Input, "an empty set of matrices is not a point group");
    bool identity = false;
    for (const Mat3& w : group) {
        const Int det = ferroic::determinant(w);
        if (det != 1 && det != -1)
            fail(ErrorKind::Input, "a matrix of determinant ", det, " is not a point operation of a lattice");
        identity = identity || w == ferroic::kIdentity3;
    }
    if (!identity) fail(ErrorKind::Input, "the matrices do not hold the identity: they are not a point group");
    // Sorting puts equal matrices side by side for the duplicate test and lets each product be
    // looked up by binary search. Duplicates must be refused because the number of matrices is
    // later taken as the order of the group.
    std::vector<Mat3> sorted(group.begin(), group.end());
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        fail(ErrorKind::Input, "a point group lists each of its matrices once");
    for (const Mat3& a : group)
        for (const Mat3& b : group)
            if (!std::binary_search(sorted.begin(), sorted.end(), ferroic::multiply(a, b)))
                fail(ErrorKind::Input, "the matrices are not closed under products: they are not a point group");
}

std::vector<Mat3> catalogueMatrices(const Tables& t, PointGroupNo g) {
    std::vector<Mat3> m;
    const Family f = t.family(g);
    for (ElementNo e : t.elements(g)) m.push_back(ferroic::matrixOf(f, e));
    return m;
}

// The catalogue element that is Q^-1 W Q; invalid when that is not integral or no matrix of
// the family.
ElementNo catalogueElement(Family f, const RMat3& q, const RMat3& qinv, const Mat3& w) {
    // With x = Q x', W acts on the new coordinates as Q^-1 W Q. Fractions can arise: Q = diag(2,
    // 1, 1) turns an entry 1 in row 1, column 2 of W into 1/2, so integrality is tested before the
    // conversion.
    const RMat3 c = ferroic::multiply(ferroic::multiply(qinv, w), q);
    return ferroic::isIntegral(c) ? ferroic::elementWithMatrix(f, ferroic::toIntegral(c)) : ElementNo{};
}

}  // namespace

ElementSet elementsOf(Family f, const RMat3& q, std::span<const Mat3> matrices) {
    const RMat3 qinv = ferroic::inverse(q);
    ElementSet s;
    for (const Mat3& w : matrices) {
        const ElementNo e = catalogueElement(f, q, qinv, w);
        if (!e.valid())
            fail(ErrorKind::Data, "a basis change does not carry a matrix onto the catalogue's ", familyName(f),
                 " family");
        s.insert(e);
    }
    return s;
}

Mat3 matrixOf(Family f, ElementNo e, const RMat3& q) {
    const RMat3 m = ferroic::multiply(ferroic::multiply(q, ferroic::matrixOf(f, e)), ferroic::inverse(q));
    if (!ferroic::isIntegral(m)) fail(ErrorKind::Data, "a catalogue element is not integral in the given basis");
    return ferroic::toIntegral(m);
}

PointGroupNo pointGroupType(const Tables& t, std::span<const Mat3> group) {
    const PointGroupSignature s = signatureOf(group);
    // Signatures are compared, not matrices, so the orientation of the group plays no part; the
    // lowest matching number is returned.
    for (int g = 1; g <= kPointGroups; ++g) {
        const std::vector<Mat3> m = catalogueMatrices(t, PointGroupNo{g});
        if (signatureOf(m) == s) return PointGroupNo{g};
    }
    return PointGroupNo{};
}

PointGroupOrientation catalogueOrientation(const Tables& t, std::span<const Mat3> group) {
    requireGroup(group);
    PointGroupOrientation o;
    o.group = pointGroupType(t, group);
    if (!o.group.valid()) fail(ErrorKind::Input, "the matrices are not those of a crystallographic point group");
    o.family = t.family(o.group);
    const ElementSet target = t.elements(o.group);
    if (target.size() != static_cast<int>(group.size()))
        fail(ErrorKind::Data, "the catalogue's point group ", t.symbol(Notation::International, o.group),
             " has not the order of its type");

    // The identity first, then the frames nearest it: the smallest cell that works is taken,
    // and among cells of one size the first.
    std::vector<Mat3> frames = symmetryFrames(group, FrameConvention::Catalogue);
    std::erase(frames, ferroic::kIdentity3);
    std::stable_sort(frames.begin(), frames.end(), [](const Mat3& a, const Mat3& b) {
        return simplerBasis(ferroic::toRational(a), ferroic::toRational(b));
    });
    // Taken out before the sort and put back in front, the identity is tried just once; if it
    // works, its determinant 1 ends the search on the first pass.
    frames.insert(frames.begin(), ferroic::kIdentity3);
    bool found = false;
    Int bestDet = 0;
    for (const Mat3& f : frames) {
        const Int det = ferroic::determinant(f);
        if (found && det >= bestDet) continue;
        const RMat3 q = ferroic::toRational(f);
        const RMat3 qinv = ferroic::inverse(q);
        std::vector<ElementNo> elements;
        ElementSet image;
        bool ok = true;
        for (const Mat3& w : group) {
            const ElementNo e = catalogueElement(o.family, q, qinv, w);
            if (!e.valid()) {
                ok = false;
                break;
            }
            elements.push_back(e);
            image.insert(e);
        }
        // Valid elements are not enough: a fourfold axis along x gives cubic elements, but not
        // those of a group whose axis is along z. Distinct matrices stay distinct under Q, so
        // equal sets mean a one-to-one match.
        if (!ok || image != target) continue;
        found = true;
        bestDet = det;
        o.basisChange = q;
        o.elements = std::move(elements);
        // An integer frame of positive determinant cannot have one below 1, so no later frame
        // could replace this one.
        if (det == 1) break;
    }
    if (!found)
        fail(ErrorKind::Data, "no basis carries the point group onto the catalogue's ",
             t.symbol(Notation::International, o.group));
    return o;
}

}  // namespace orv::space
