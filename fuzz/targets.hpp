// The fuzz targets, as plain functions so that the fuzzers (libFuzzer, fuzz/*_fuzz.cpp) and
// the normal test suite (tests/fuzz_replay, which replays every kept finding and a seeded
// random run) call the same code. Each returns normally when the input was handled as the
// program promises, and aborts (a crash the fuzzer reports) when it was not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orv::fuzz {

// The data loader, given the shipped data folder with one file replaced. Input: byte 0 picks
// the file (of the 20), bytes 1 and 2 a point group G and a position of F in its list for the
// analyses run on the loaded tables, the rest is the file's content. Loading (and analysing)
// must either succeed or end with a documented error number: 2, 3, 4, 5, 100, 106 or 201.
int loaderOne(const std::uint8_t* data, std::size_t size);
// The directory with the shipped data files the loader target starts from.
void setShippedDataDir(const std::string& dir);

// The reader of typed numbers: its value agrees with a plain reading of the rules.
int numberLineOne(const std::uint8_t* data, std::size_t size);

// The reader of magnetic group names: byte 0 picks G, byte 1 a subgroup of G1', the rest is
// the name typed. The subgroups found are valid and of what the choice says (that oriented
// symbol, or that type), and the picked one is found by its own symbol and type number.
int magneticNameOne(const std::uint8_t* data, std::size_t size);

// The key decoder: the input, decoded key by key, gives the same keys whether the bytes come
// all at once or one by one (as the terminal reads them), and every key has 1 to 32 bytes.
int keyDecoderOne(const std::uint8_t* data, std::size_t size);

// The space-group symbol reader: a name gives a Hall number 1..530, found again by hall:N and
// by the symbol the setting is shown by, or a refusal of kind Input.
int spaceGroupSymbolOne(const std::uint8_t* data, std::size_t size);
// The transformation reader ("a-b,a+b,2c;0,0,1/2"): what it reads is written back and read
// again as the same value; a refusal is of kind Input.
int transformationOne(const std::uint8_t* data, std::size_t size);
// The coordinate triplet reader ("-y,x,z+1/2"), in the same way; what it accepts has a matrix
// of determinant +-1.
int tripletOne(const std::uint8_t* data, std::size_t size);

// The reader of a structure file (spglib's cell as JSON): a cell of finite numbers with one
// atomic number for each of its positions, or a refusal of kind Input.
int structureJsonOne(const std::uint8_t* data, std::size_t size);

}  // namespace orv::fuzz
