#include "tables/tables.hpp"

namespace orv {

Tables tables;
Selection selection;

}  // namespace orv
