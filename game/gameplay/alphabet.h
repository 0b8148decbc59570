#pragma once
#include <array>

namespace gameplay {

// One letter of the 35-letter Polish alphabet: its CP1250 codes and the name
// of its label on the level screens' keyboard.
struct Letter {
  unsigned char lower;
  unsigned char upper;
  const char* label;
};

// In Polish alphabetical order, which is also the keyboard's order.
inline constexpr std::array<Letter, 35> kAlphabet = {{
    {97, 65, "A"},        {185, 165, "AA"},      {98, 66, "B"},   {99, 67, "C"},     {230, 198, "CC"},
    {100, 68, "D"},       {101, 69, "E"},        {234, 202, "EE"}, {102, 70, "F"},    {103, 71, "G"},
    {104, 72, "H"},       {105, 73, "I"},        {106, 74, "J"},  {107, 75, "K"},    {108, 76, "L"},
    {179, 163, "LL"},     {109, 77, "M"},        {110, 78, "N"},  {241, 209, "NN"},  {111, 79, "O"},
    {243, 211, "OO"},     {112, 80, "P"},        {113, 81, "Q"},  {114, 82, "R"},    {115, 83, "S"},
    {156, 140, "SS"},     {116, 84, "T"},        {117, 85, "U"},  {118, 86, "V"},    {119, 87, "W"},
    {120, 88, "xy"},      {121, 89, "ygreki"},   {122, 90, "Z"},  {159, 143, "zkreska"}, {191, 175, "z_kropka"},
}};

// The letter typed as `code` in either case; null for anything else.
constexpr const Letter* findLetter(unsigned char code) {
  for (const Letter& l : kAlphabet)
    if (l.lower == code || l.upper == code) return &l;
  return nullptr;
}

}  // namespace gameplay
