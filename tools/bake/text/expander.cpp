/*
 * Expands a parsed source into a flat run of plain statements by walking it recursively and
 * appending to an output script. Run handles the directives that need the raw line and passes
 * other lines, with their variables filled in, to RunLine. Scopes are copied on entering a block,
 * while macros, the set of included files and the two limits belong to the whole expansion. A
 * macro call expands the lines below it first, in the caller's scope, and then the body.
 */
#include "bake/text/expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "bake/text/parser.h"
#include "bake/text/variables.h"

namespace windup::bake {
namespace {

constexpr int kMaxDepth = 100;
// Nested loops multiply, so the depth limit alone would not bound the work.
constexpr int kMaxSteps = 2'000'000;

struct Scope {
  Variables variables;
  const Script* children = nullptr;  // of the macro call being expanded
};

bool Mentions(const Script& script, std::string_view keyword) {
  return std::any_of(script.begin(), script.end(), [&](const Statement& statement) {
    return statement.keyword == keyword || Mentions(statement.children, keyword);
  });
}

class Expander {
 public:
  explicit Expander(const SourceReader& read) : read(read) {}

  void Include(const std::filesystem::path& file, Scope& scope, Script& out) {
    // A file that was included before adds nothing, which also ends circular includes.
    if (!included.insert(file).second) return;
    folders.push_back(file.parent_path());
    // The file runs in the scope of the includer, so its variables stay visible after the include.
    Run(sources.emplace_back(Parse(read(file), file)), scope, out);
    folders.pop_back();
  }

 private:
  void Run(const Script& script, Scope& scope, Script& out) {
    // Starts as true so that an `else` with no `if` before it is skipped. Other lines between the
    // two leave it alone.
    bool lastTestHeld = true;
    for (const Statement& source : script) {
      Step(source);
      if (source.keyword == "define") {
        // The body is kept unfilled, and its variables get their values at each call. Macros have
        // no scope: a later definition of the same name replaces the earlier one from there on.
        macros[source.Arg(0).text] = &source;
      } else if (source.keyword == "let") {
        for (const Option& option : source.options) scope.variables.Set(option.key, scope.variables.Fill(option.value));
      } else if (source.keyword == "if") {
        lastTestHeld = Holds(Fill(source, scope));
        // Runs in the same scope, without a copy, so a `let` inside the block lasts beyond it.
        if (lastTestHeld) Run(source.children, scope, out);
      } else if (source.keyword == "else") {
        if (!lastTestHeld) Run(source.children, scope, out);
      } else {
        RunLine(Fill(source, scope), source.children, scope, out);
      }
    }
  }

  void RunLine(Statement line, const Script& block, Scope& scope, Script& out) {
    if (line.keyword == "include") {
      IncludeAt(line, scope, out);
    } else if (line.keyword == "repeat") {
      const std::string counter = line.args.size() > 1 ? line.args[1].text : "i";
      for (int i = 0; i < line.Arg(0).Integer(); ++i) RunWith(counter, {std::to_string(i)}, line, block, scope, out);
    } else if (line.keyword == "for") {
      // The first argument is the name, the rest are its values.
      for (size_t i = 1; i < line.args.size(); ++i) RunWith(line.args[0].text, line.args[i], line, block, scope, out);
    } else if (line.keyword == "children" && scope.children) {
      // These were expanded before the call, so they are copied as they are. Outside a macro the
      // word is an ordinary keyword.
      for (const Statement& child : *scope.children) out.push_back(child);
    } else {
      // The filled line has no children yet; its block is expanded into them before the line is
      // emitted or called.
      RunBlock(line, block, scope, line.children);
      const auto macro = macros.find(line.keyword);
      macro == macros.end() ? out.push_back(std::move(line)) : Call(*macro->second, line, scope, out);
    }
  }

  // The scope comes by value, so neither the counter nor a `let` in one turn reaches the next.
  // Counting a step here bounds loops with an empty block too.
  void RunWith(const std::string& name, const Value& value, const Statement& line, const Script& block, Scope scope,
               Script& out) {
    Step(line);
    scope.variables.Set(name, value);
    RunBlock(line, block, scope, out);
  }

  void RunBlock(const Statement& line, const Script& block, const Scope& outer, Script& out) {
    if (block.empty()) return;
    // Also stops a macro that calls itself without end.
    if (++depth > kMaxDepth) line.Fail("nested too deeply");
    Scope scope = outer;
    Run(block, scope, out);
    --depth;
  }

  void IncludeAt(const Statement& line, Scope& scope, Script& out) {
    const std::filesystem::path name = line.Arg(0).text;
    try {
      // From folder maps/a, the name ../b becomes maps/b. Normalising lets different spellings of
      // a path match in `included`.
      Include((name.is_absolute() ? name.relative_path() : folders.back() / name).lexically_normal(), scope, out);
    } catch (const BakeError&) {
      throw;
    } catch (const std::runtime_error& error) {
      line.Fail(error.what());
    }
  }

  // The copied scope is the caller's, so a body also sees the variables that are set where it is
  // called.
  void Call(const Statement& macro, const Statement& call, Scope scope, Script& out) {
    Bind(macro, call, scope.variables);
    scope.children = &call.children;
    Statement group{.keyword = "group", .where = call.where};
    for (const Option& option : call.options) {
      // Bind has marked the options it used as parameters; those left over belong to the group.
      if (!option.read) group.options.push_back(option);
    }
    Script& body = group.options.empty() ? out : group.children;
    RunBlock(call, macro.children, scope, body);
    // The search covers the whole body, even an `if` that does not hold, in which case the lines
    // below the call are dropped.
    if (!Mentions(macro.children, "children")) body.insert(body.end(), call.children.begin(), call.children.end());
    if (!group.options.empty()) out.push_back(std::move(group));
  }

  static void Bind(const Statement& macro, const Statement& call, Variables& variables) {
    size_t next = 0;
    const auto given = [&](const std::string& name) {
      // Arguments by position go first, and names are looked up once these run out. For `define
      // NAME A B=1`, the call `NAME 5 B=2` gives A the 5 and B the 2.
      return next < call.args.size() ? &call.args[next++] : call.Find(name);
    };
    for (size_t i = 1; i < macro.args.size(); ++i) {
      const Value* value = given(macro.args[i].text);
      if (!value) call.Fail(fmt::format("{} needs {}", call.keyword, macro.args[i].text));
      variables.Set(macro.args[i].text, *value);
    }
    for (const Option& parameter : macro.options) {
      const Value* value = given(parameter.key);
      // A default may use the parameters bound before it.
      variables.Set(parameter.key, value ? *value : variables.Fill(parameter.value));
    }
    if (next < call.args.size()) call.Fail("too many arguments for " + call.keyword);
  }

  // The line without its children.
  static Statement Fill(const Statement& source, const Scope& scope) {
    // The keyword is filled as well, so a variable can choose the macro to call.
    Statement line{.keyword = scope.variables.Fill({source.keyword, source.where}).text, .where = source.where};
    for (const Value& arg : source.args) line.args.push_back(scope.variables.Fill(arg));
    for (const Option& option : source.options)
      line.options.push_back({option.key, scope.variables.Fill(option.value)});
    return line;
  }

  static bool Holds(const Statement& test) {
    if (test.args.size() == 3 && test.args[1].text == "is") return test.args[0].text == test.args[2].text;
    if (test.args.size() != 1) test.Fail("expected `if VALUE` or `if A is B`");
    return test.args[0].Number() != 0;
  }

  void Step(const Statement& line) {
    if (++steps > kMaxSteps) line.Fail("expands to too many lines");
  }

  const SourceReader& read;
  // A deque, because `macros` points into the scripts and adding to a deque leaves its elements in
  // place.
  std::deque<Script> sources;
  std::set<std::filesystem::path> included;
  std::vector<std::filesystem::path> folders;  // of the files being read, the innermost last
  std::map<std::string, const Statement*> macros;
  int depth = 0;
  int steps = 0;
};

}  // namespace

Script Expand(const std::filesystem::path& file, const SourceReader& read) {
  Script script;
  Scope scope;
  Expander(read).Include(file, scope, script);
  return script;
}

}  // namespace windup::bake
