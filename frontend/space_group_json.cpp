/*
 * Writes space-group descents, structure descents and t-subgroups as JSON, appended to a caller's
 * string without a line end. A setting is written the same way wherever it occurs, with a
 * transformation where there is one. The fields of a descent are shared: one caller opens the
 * object and adds nothing, the other puts its own keys first. A point descent, when present, is
 * nested by reusing the JSON line of the point-group analysis.
 */
#include "frontend/space_group_json.hpp"

#include <cstdio>

#include "analysis/affine_text.hpp"
#include "analysis/space_group_symbols.hpp"
#include "frontend/json.hpp"
#include "tables/fixed_string.hpp"

namespace orv::frontend {

namespace {

// {"number","hall","symbol"} and, with a transformation, "transformation".
void appendSetting(std::string& out, const SpaceGroupSource& db, int hall, const space::Transformation* t) {
    // The number and symbol are looked up by the Hall number, so only that and the transformation
    // have to be passed.
    const SpaceGroupSetting& s = db.setting(hall);
    out += "{\"number\":" + std::to_string(s.number) + ",\"hall\":" + std::to_string(hall) + ",\"symbol\":";
    json::appendString(out, s.international);
    // A null pointer leaves the key out altogether; the parent group is written this way.
    if (t) {
        out += ",\"transformation\":";
        json::appendString(out, space::transformationText(*t));
    }
    out += '}';
}

void appendMatch(std::string& out, const SpaceGroupSource& db, const space::SettingMatch& m) {
    appendSetting(out, db, m.hall, &m.transformation);
}

}  // namespace

std::string pointGroupSymbol(const Tables& t, PointGroupNo g, Notation n) { return std::string(trimmed(t.symbol(n, g))); }

std::string pointSubgroupSymbol(const Tables& t, const space::SpaceDescent& d, Notation n) {
    // Reads d.pointDescent without a test, so the caller must make sure it is set, as
    // appendSpaceDescentFields does.
    return std::string(trimmed(t.symbol(t.family(d.pointGroup), n, d.pointDescent->descent.famF)));
}

std::string tSubgroupSymbol(const Tables& t, const space::TSubgroups& ts, const space::TSubgroup& s, Notation n) {
    // G itself has no place in its own subgroup list, so its position must not be looked up.
    if (s.isG) return pointGroupSymbol(t, ts.pointGroup, n);
    return std::string(trimmed(t.symbol(t.family(ts.pointGroup), n, t.listed(ts.pointGroup, s.position))));
}

// The catalogue's axes in G's basis ("c,a,b"), the columns of the point group's basis change.
std::string axesText(const ferroic::RMat3& q) {
    // The shift is left zero, since only the axes are wanted, and the text is cut before the
    // semicolon that separates the two: "c,a,b;0,0,0" would give "c,a,b".
    const std::string t = space::transformationText(space::Transformation{q, {}});
    return t.substr(0, t.find(';'));
}

namespace {

// The descent's fields after the opening brace, the closing brace included.
void appendSpaceDescentFields(const Tables& t, const SpaceGroupSource& db, const space::SpaceDescent& d,
                              std::string& out) {
    // The first key has no leading comma: the caller has just written the opening brace, or a
    // comma after keys of its own.
    out += "\"group\":";
    appendSetting(out, db, d.groupHall, nullptr);
    out += ",\"subgroup\":";
    appendSetting(out, db, d.subgroupHall, &d.transformation);
    out += ",\"index\":" + std::to_string(d.index);
    out += ",\"orientationStates\":" + std::to_string(d.orientationStates);
    out += ",\"latticeIndex\":" + std::to_string(d.latticeIndex);
    out += ",\"intermediate\":";
    appendMatch(out, db, d.intermediate);
    out += ",\"states\":[";
    for (const space::SpaceDomainState& s : d.states) {
        // The comma depends on the state's number, not on its place, so the states must come in
        // order with number 1 first.
        if (s.number > 1) out += ',';
        out += "{\"number\":" + std::to_string(s.number) + ",\"representative\":";
        json::appendString(out, space::tripletText(s.representative));
        out += ",\"orientationState\":" + std::to_string(s.orientationState) + ",\"stabiliser\":";
        appendMatch(out, db, s.stabiliser);
        out += '}';
    }
    out += "],\"pairClasses\":[";
    for (std::size_t k = 0; k < d.pairClasses.size(); ++k) {
        const space::SpacePairClass& c = d.pairClasses[k];
        if (k > 0) out += ',';
        out += "{\"representative\":" + std::to_string(c.representative) + ",\"kind\":";
        json::appendString(out, space::pairKindName(c.kind));
        out += ",\"size\":" + std::to_string(c.size) + ",\"translation\":";
        // A class without a translation still gets the key, with null, so each class has the same
        // keys.
        if (c.translation) {
            json::appendString(out, space::vectorText(*c.translation));
        } else {
            out += "null";
        }
        out += '}';
    }
    out += "],\"pointDescent\":";
    // Without a point descent the key stays, with the value null.
    if (d.pointDescent) {
        out += "{\"group\":";
        json::appendString(out, pointGroupSymbol(t, d.pointGroup, Notation::International));
        out += ",\"subgroup\":";
        json::appendString(out, pointSubgroupSymbol(t, d, Notation::International));
        out += ",\"axes\":";
        json::appendString(out, axesText(d.pointBasisChange));
        out += ",\"analysis\":";
        // appendJsonLine ends its object with a line end, which has to go before this object is
        // closed around it.
        appendJsonLine(t, *d.pointDescent, out);
        while (out.back() == '\n') out.pop_back();
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
}

}  // namespace

void appendSpaceDescentJson(const Tables& t, const SpaceGroupSource& db, const space::SpaceDescent& d, std::string& out) {
    out += '{';
    appendSpaceDescentFields(t, db, d, out);
}

void appendStructureDescentJson(const Tables& t, const SpaceGroupSource& db, const space::StructureDescent& s,
                                std::string& out) {
    // With 17 significant digits a double reads back as the same value. The longest such text,
    // with sign, point and exponent, has 24 characters and fits the buffer.
    char symprec[32];
    std::snprintf(symprec, sizeof symprec, "%.17g", s.symprec);
    out += "{\"symprec\":";
    out += symprec;
    out += ",\"supercell\":[";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ',';
        json::appendVector(out, s.supercell[i]);
    }
    // This comma joins the structure's own keys to the descent's, whose first key has none.
    out += "],";
    appendSpaceDescentFields(t, db, s.descent, out);
}

void appendTSubgroupJson(const Tables& t, const SpaceGroupSource& db, const space::TSubgroups& ts,
                         const space::TSubgroup& s, std::string& out) {
    // The group is the same for every t-subgroup of ts and is repeated in each object, so that
    // each can be read alone.
    out += "{\"group\":";
    appendSetting(out, db, ts.groupHall, nullptr);
    out += ",\"subgroup\":";
    appendMatch(out, db, s.setting);
    out += ",\"index\":" + std::to_string(s.index) + ",\"pointSubgroup\":";
    // The symbol is taken relative to ts.pointGroup, so s must belong to this ts.
    json::appendString(out, tSubgroupSymbol(t, ts, s, Notation::International));
    out += ",\"conjugacyClass\":" + std::to_string(s.conjugacyClass) +
           ",\"firstOfClass\":" + (s.firstOfClass ? "true" : "false") + "}";
}

}  // namespace orv::frontend
