/*
 * Expands a named rule into random text, by rules read from two files on first use. A rule is a
 * list of choices: one is picked, its plain text is copied, and each reference in braces is
 * expanded in turn, which leads back to the same step. All levels append to one string, whose
 * length decides when optional parts stop. A file that cannot be read or a rule that does not
 * exist throws.
 */
#include "support/grammar.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

namespace zq {
namespace {

using Rules = std::map<std::string, std::vector<std::string>, std::less<>>;

// Gives at least one piece: an empty text gives one empty piece, so a rule may have an empty
// choice.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (size_t end = 0; end != std::string_view::npos;) {
    end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end != std::string_view::npos) text.remove_prefix(end + separator.size());
  }
  return pieces;
}

void ReadRules(const char* path, Rules& rules) {
  constexpr std::string_view kEquals = " = ";
  std::ifstream file(path);
  if (!file) throw std::runtime_error(std::string("cannot read ") + path);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find(kEquals);
    // Names before the equals sign share the choices: "a b = x | {c}" gives both a and b the
    // choices x and {c}. A name that comes up again, even in the other file, gains further
    // choices.
    for (const std::string& name : Split(line.substr(0, equals), " ")) {
      for (const std::string& choice : Split(line.substr(equals + kEquals.size()), " | ")) {
        rules[name].push_back(choice);
      }
    }
  }
}

const Rules& AllRules() {
  static const Rules rules = [] {
    Rules read;
    ReadRules(ZQDOX_GRAMMAR, read);
    ReadRules(ZQDOX_WORDS, read);
    return read;
  }();
  return rules;
}

class Generator {
 public:
  Generator(size_t size, Random& random) : m_size(size), m_random(random) {}

  // Only for a temporary, because the text is moved out.
  std::string Run(std::string_view rule) && {
    ExpandRule(rule, 0);
    return std::move(m_text);
  }

 private:
  static constexpr size_t kMaxDepth = 30;

  void ExpandRule(std::string_view name, size_t depth) {
    const auto rule = AllRules().find(name);
    if (rule == AllRules().end()) throw std::runtime_error("no rule " + std::string(name));
    // A view into the shared rules, which do not change once read, so it stays valid through the
    // recursion.
    std::string_view rest = m_random.Pick(rule->second);
    for (size_t open = 0; (open = rest.find('{')) != std::string_view::npos;) {
      // A reference ends at the first closing brace, so braces cannot nest.
      const size_t close = rest.find('}', open);
      m_text += rest.substr(0, open);
      ExpandReference(rest.substr(open + 1, close - open - 1), depth + 1);
      rest.remove_prefix(close + 1);
    }
    m_text += rest;
  }

  void ExpandReference(std::string_view reference, size_t depth) {
    const char mark = reference.back();
    // A reference without a mark is expanded whatever the size and depth. A rule must therefore
    // not need itself through such references alone, or the recursion has no end.
    if (mark != '?' && mark != '*' && mark != '+') return ExpandRule(reference, depth);
    reference.remove_suffix(1);
    // With the loop below, "+" gives one to four expansions, "*" none to three, and "?" none or
    // one.
    if (mark == '+') ExpandRule(reference, depth);
    for (size_t count = m_random.Below(mark == '?' ? 2 : 4); count > 0; --count) {
      // Tested on each round, because the text grows in between.
      if (m_text.size() < m_size && depth < kMaxDepth) ExpandRule(reference, depth);
    }
  }

  const size_t m_size;
  Random& m_random;
  std::string m_text;
};

}  // namespace

bool HasRule(std::string_view rule) { return AllRules().contains(rule); }

// The size is no hard limit, since required parts go on past it. Size 0 leaves out everything
// optional.
std::string Generate(std::string_view rule, size_t size, Random& random) {
  return Generator(size, random).Run(rule);
}

}  // namespace zq
