/*
 * Splits a text into statements and nests them by indentation. Lines are cut into words, and each
 * word goes to its statement as keyword, option or argument. Parse keeps a stack of the blocks
 * that are open, from the outermost to the innermost, and appends each statement to the one its
 * indentation matches.
 */
#include "bake/text/parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace windup::bake {
namespace {

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  // The last line may lack a newline, so the removal stops at the end of the text.
  text.remove_prefix(std::min(text.size(), line.size() + 1));
  return line;
}

std::string_view TakeWord(std::string_view& line, const Statement& statement) {
  bool quoted = false;
  int depth = 0;
  size_t end = 0;
  for (; end < line.size() && (quoted || depth > 0 || !std::isspace(static_cast<unsigned char>(line[end]))); ++end) {
    if (line[end] == '"') quoted = !quoted;
    // Brackets inside quotes are not counted.
    if (!quoted) depth += (line[end] == '(') - (line[end] == ')');
  }
  if (quoted || depth != 0) statement.Fail("unbalanced quotes or brackets");
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end);
  return word;
}

Value ToValue(std::string_view word, const Statement& statement) {
  Value value{std::string(word), statement.where};
  // Quotes have done their work by now: title="two words" leaves the text two words.
  std::erase(value.text, '"');
  return value;
}

void AddWord(std::string_view word, Statement& statement) {
  const size_t keyEnd = word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.");
  // `a=b` is an option, while `a==b` and `$a=b` are arguments, the latter because $ cannot be in a
  // key.
  const bool isOption = keyEnd != 0 && keyEnd != word.npos && word[keyEnd] == '=' && word.substr(keyEnd, 2) != "==";
  if (statement.keyword.empty()) {
    statement.keyword = word;
  } else if (isOption) {
    statement.options.push_back({std::string(word.substr(0, keyEnd)), ToValue(word.substr(keyEnd + 1), statement)});
  } else {
    statement.args.push_back(ToValue(word, statement));
  }
}

// Tells whether the statement goes on in the next line.
bool AddWords(std::string_view line, Statement& statement) {
  for (;;) {
    // Counting \r as a blank lets files with Windows line ends through.
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t\r\v\f")));
    // The mark counts only where a word starts, so a#b is one word.
    if (line.empty() || line[0] == '#') return false;
    if (line[0] == '\\') return true;
    AddWord(TakeWord(line, statement), statement);
  }
}

}  // namespace

Script Parse(std::string_view text, const std::string& fileName) {
  struct Block {
    size_t indent;
    Script* statements;
  };
  Script script;
  std::vector<Block> open{{0, &script}};
  for (int number = 1; !text.empty(); ++number) {
    std::string_view line = TakeLine(text);
    const size_t indent = line.find_first_not_of(' ');
    Statement statement{.where = fmt::format("{}:{}", fileName, number)};
    // Continued lines advance the number, but the statement keeps the place and indentation of its
    // first line.
    for (; AddWords(line, statement); ++number) line = TakeLine(text);
    // Empty lines and comments are skipped before the indentation is looked at, so they close no
    // block.
    if (statement.keyword.empty()) continue;

    // The block belongs to the last statement of the one around it. Without any statement yet,
    // nothing is opened and the test below fails.
    if (indent > open.back().indent && !script.empty())
      open.push_back({indent, &open.back().statements->back().children});
    while (indent < open.back().indent) open.pop_back();
    // After indents of 0 and 4, a line at 2 closes the inner block and then matches neither.
    if (indent != open.back().indent) statement.Fail("the indentation matches no line above");
    // Growing this vector may move its statements and their children, but the blocks that pointed
    // at those have just been closed.
    open.back().statements->push_back(std::move(statement));
  }
  return script;
}

}  // namespace windup::bake
