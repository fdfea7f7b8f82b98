// The fuzz targets, compiled into the normal test suite.
#include "fuzz/key_decoder_target.cpp"
#include "fuzz/loader_target.cpp"
#include "fuzz/magnetic_name_target.cpp"
#include "fuzz/number_line_target.cpp"
#include "fuzz/space_group_text_target.cpp"
#include "fuzz/structure_json_target.cpp"
