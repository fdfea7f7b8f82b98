// The atlas: a static web site of every descent G > F, written by `orvantis-catalogue --atlas
// DIR`. Plain HTML and CSS with the stereograms inline as SVG and only relative links, so that
// it opens from the file system with no server and no network:
//
//   DIR/index.html, index-s.html          the 32 point groups by crystal system
//   DIR/groups/G.html, G-s.html           G: its stereograms and its subgroups with their
//                                         order, index, Aizu species and ferroic kinds
//   DIR/descents/G-K.html, G-K-s.html     G > F (F at position K of G's list): stereograms,
//                                         cosets, states, classes of pairs with their twin
//                                         laws and twin operations, ferroic properties, walls
//   DIR/notation.html, DIR/physics.html   the reference pages of docs/
//   DIR/atlas.css
//
// The "-s" pages are the same in Schoenflies notation; each page links to its counterpart.
// Every page is well-formed XML as well as HTML.
#pragma once

#include <string>

#include "tables/tables.hpp"

namespace orv::catalogue {

struct AtlasReport {
    int files = 0;
};

// Writes the whole atlas into `dir`, creating it and its folders when missing and replacing
// the files of an atlas written there before (atlas_folder.hpp: nothing below `dir` is
// followed, each page is replaced whole). Throws UsageError when `dir` holds anything but an
// atlas; a file that cannot be written ends the run with error 160 (platform::FatalExit).
AtlasReport writeAtlas(const Tables& t, const std::string& dir);

}  // namespace orv::catalogue
