#pragma once

#include <soci/soci.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace windup::server {

// One database connection. Values are always bound, to the placeholders ":1", ":2", ... in the order given.
//   for (auto& [id, amount] : sql.Rows<std::string, int>("SELECT id, amount FROM t WHERE owner = :1", owner))
class Sql {
 public:
  Sql(const soci::backend_factory& engine, const std::string& connection) : session(engine, connection) {}

  bool IsPostgres() const { return session.get_backend_name() == "postgresql"; }

  // Returns the number of rows changed.
  template <typename... Values>
  std::int64_t Run(const char* query, const Values&... values) {
    soci::statement statement(session);
    Prepare(statement, query, values...);
    statement.execute(true);
    return statement.get_affected_rows();
  }

  template <typename... Columns, typename... Values>
  std::vector<std::tuple<Columns...>> Rows(const char* query, const Values&... values) {
    std::tuple<Columns...> row;
    soci::statement statement(session);
    std::apply([&](auto&... column) { (statement.exchange(soci::into(column)), ...); }, row);
    Prepare(statement, query, values...);
    statement.execute();
    std::vector<std::tuple<Columns...>> rows;
    while (statement.fetch()) rows.push_back(row);
    return rows;
  }

  // The first row as a record whose fields are the columns, or as the value of the only column.
  template <typename Record, typename... Columns, typename... Values>
  std::optional<Record> First(const char* query, const Values&... values) {
    if constexpr (sizeof...(Columns) == 0) {
      return First<Record, Record>(query, values...);
    } else {
      const auto rows = Rows<Columns...>(query, values...);
      if (rows.empty()) return std::nullopt;
      return std::apply([](const auto&... column) { return Record{column...}; }, rows.front());
    }
  }

 private:
  template <typename... Values>
  static void Prepare(soci::statement& statement, const char* query, const Values&... values) {
    (statement.exchange(soci::use(values)), ...);
    statement.alloc();
    statement.prepare(query, soci::details::st_one_time_query);
    statement.define_and_bind();
  }

  soci::session session;
};

}  // namespace windup::server
