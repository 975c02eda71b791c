#pragma once
// The connections the program has open, as the connection's files look
// them up: the other connections on a path, and the files of the open
// databases (isFileOfOpenDatabase, declared in connection.h).

#include <string>
#include <vector>

namespace db {

class Connection;

// Counted from the open of its file to its close.
void registraAperta(Connection& connessione);
void togliAperta(Connection& connessione);
// The open connections on `path`.
std::vector<Connection*> aperteSu(const std::string& path);

}  // namespace db
