#pragma once

namespace windup::server {

class Sql;

// Applies the migrations that the database has not had yet. Run it inside a transaction.
void Migrate(Sql& sql);

}  // namespace windup::server
