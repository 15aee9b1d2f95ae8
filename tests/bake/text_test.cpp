/*
 * Checks the source language before any baker gives it a meaning: how text becomes statements, how
 * faults are located and how arithmetic is evaluated. ExpandText serves files from memory, and
 * Print writes the resulting tree on one line, so a case is just a pair of strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "bake/text/expander.h"
#include "bake/text/expression.h"

namespace windup::bake {
namespace {

using testing::HasSubstr;

Script ExpandText(const std::string& text) {
  const std::map<std::string, std::string> files = {
      {"toys/main", text},
      {"toys/near.kit", "include /top.kit\nlet near=1"},
      {"top.kit", "include toys/near.kit\ndefine top\n  from top\n  broken $missing"},
  };
  return Expand("toys/main", [&](const std::filesystem::path& path) {
    if (!files.contains(path)) throw std::runtime_error("cannot read " + path.string());
    return files.at(path);
  });
}

std::string Print(const Script& script) {
  std::string text;
  for (const Statement& statement : script) {
    text += statement.keyword;
    for (const Value& arg : statement.args) text += " " + arg.text;
    for (const Option& option : statement.options) text += " " + option.key + ":" + option.value.text;
    // A semicolon closes a statement without children and braces enclose the others, so wrong
    // nesting shows in the text.
    text += statement.children.empty() ? ";" : "{" + Print(statement.children) + "}";
  }
  return text;
}

TEST(SourceText, ExpandsToABakersOwnStatements) {
  const std::pair<const char*, const char*> cases[] = {
      {"a 1 k=2 # note\n  b \"x y\" (1 + 2)\n\n    c \\\n 3\nd", "a 1 k:2{b x y (1 + 2){c 3;}}d;"},
      {"let a=1+1 v=1,2,$a*3\nx $a*2 $v.z ${a}b", "x 2*2 6 2b;"},
      {"let a=1\nx\n  let a=2\n  y $a\nz $a", "x{y 2;}z 1;"},
      {"repeat 2\n  for c p q\n    x $i$c", "x 0p;x 0q;x 1p;x 1q;"},
      {"repeat 2 n\n  if $n==0\n    a\n  else\n    b\nif p is q\n  c", "a;b;"},
      {"define m a b=$a*2\n  x $a $b\nm 1\nm 1 5\nm b=3 a=2", "x 1 2;x 1 5;x 2 3;"},
      {"define m\n  x\nm at=1\n  y", "group at:1{x;y;}"},
      {"define m\n  x\n    children\n  z\nm\n  y", "x{y;}z;"},
      {"include near.kit\ninclude near.kit\nx $near", "x 1;"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Print(ExpandText(text)), expected) << text;
}

TEST(SourceText, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\n    b\n  c", "toys/main:3: the indentation"},
      {"a \\\n 1\nb (1", "toys/main:3: unbalanced"},
      {"include near.kit\ntop", "top.kit:4: unknown variable $missing"},
      {"\ninclude gone.kit", "toys/main:2: cannot read toys/gone.kit"},
      {"define m a\n  x\nm", "toys/main:3: m needs a"},
      {"define m\n  x\nm 1", "toys/main:3: too many"},
      {"define m\n  m\nm", "toys/main:2: nested too deeply"},
      {"repeat many", "toys/main:1: not a number"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_THAT([text = text] { ExpandText(text); }, testing::ThrowsMessage<BakeError>(HasSubstr(expected)));
  }
}

TEST(SourceText, EvaluatesArithmetic) {
  // Subtraction goes from left to right, 8-2-1 being 5; the sum comes before the comparison, so
  // 2>3 gives 0; and angles are in degrees.
  EXPECT_THAT(*Evaluate("1+2*3,(1+2)*3,8-2-1,1--.5,7%4,2>1+2,max(1,4,2),sin(30)"),
              testing::Pointwise(testing::FloatEq(), {7.f, 9.f, 5.f, 1.5f, 3.f, 0.f, 4.f, 0.5f}));
  // A division by zero and the word nan give no value, so neither can slip into a model as a
  // number.
  for (const char* text : {"", "1+", "1,", "(1", "(1,2)", "1/0", "2x", "nan", "wood"})
    EXPECT_FALSE(Evaluate(text)) << text;
}

}  // namespace
}  // namespace windup::bake
