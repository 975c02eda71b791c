#pragma once
// Table Grafico, the rows behind the grading chart of the design at work:
// every statement on it. Each program keeps its own rows on its design
// connection (session/connection.h), one chart at a time.

#include <span>
#include <string>

#include "grading/chart_rows.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace storage {

class TabellaGrafico {
public:
    explicit TabellaGrafico(db::Connection& connection) : connection_(connection) {}

    // Replaces the chart by these rows under that name, in one transaction.
    void scrivi(const std::string& nome, std::span<const grading::RigaGrafico> righe);
    // The rows of that name, in the order a chart reads them (Ordine, ID).
    db::Recordset righe(const std::string& nome);

private:
    db::Connection& connection_;
};

}  // namespace storage
