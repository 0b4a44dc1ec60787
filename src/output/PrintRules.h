#pragma once
// The rules of the printed proposal: an A4 portrait page with margins and "Página n de m" at its
// foot, the header of each table repeated on every page, columns of fixed width that share the
// page, and long words broken so that nothing runs past the page's edge.
#include <QStringView>

namespace zelt {

QStringView PrintRules();

} // namespace zelt
