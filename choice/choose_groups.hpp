// The dialogues that choose the parent point group G and its subgroup F.
#pragma once

namespace orv {

// Lists the 32 point groups and sets selection.groupG to the accepted number (2..32).
void chooseGroupG();
// Lists the subgroups recorded for G and sets selection.subF to the accepted position.
void chooseSubgroupF();

}  // namespace orv
