// Writes the sample quotations of the samples/ folder, record by record from the .LCT layout:
// an item quotation, one by lots and one of more than 300 items, as a buying body would send
// them. Run again after a change to the samples: make_samples <folder>.
#include "quotation/QuotationRecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

using namespace zelt;

namespace {

struct Product {
    const char* unit;
    const char* description;
};

// Items take these products in turn, so item 11 has the same product as item 1.
const Product Products[] = {
    {"CX", "Caneta esferográfica azul, corpo transparente, ponta média 1,0 mm, caixa com 50 unidades"},
    {"PCT", "Papel sulfite A4, 75 g/m², branco, pacote com 500 folhas"},
    {"UN", "Grampeador de mesa para 25 folhas, em metal, com base antiderrapante"},
    {"CX", "Clipes nº 2/0 galvanizados, caixa com 500 gramas"},
    {"UN", "Pasta suspensa em papel kraft, com visor e etiqueta"},
    {"RL", "Fita adesiva transparente 12 mm × 30 m"},
    {"UN", "Cadeira giratória com braços, espuma injetada, revestimento em tecido azul"},
    {"GL", "Água mineral sem gás, galão de 20 litros"},
    {"KG", "Café torrado e moído, embalagem a vácuo, selo de pureza ABIC"},
    {"UN", "Toner para impressora laser monocromática, rendimento de 3.000 páginas"},
};

struct Quotation {
    QString client;
    // With these lengths the identification built in itemRecord is 14 + 6 + 4 = 24 characters.
    QString cnpj;    // the buying body's, 14 digits
    QString process; // 6 digits
    QString year;    // 4 digits
    QString notes;
};

QuotationRecord itemRecord(const Quotation& q, int n, int lot)
{
    // Item n takes product (n - 1) mod 10; item 12 takes index 1, the paper.
    const Product& product = Products[(n - 1) % std::size(Products)];
    QuotationRecord r;
    r.setField(Field::Identification, q.cnpj + q.process + q.year);
    // The item code and the lot-item code are both 1000 + n, so the first item has 1001 in both.
    r.setField(Field::ItemCode, QString::number(1000 + n));
    r.setField(Field::LotItemCode, QString::number(1000 + n));
    r.setField(Field::Unit, QString::fromLatin1(product.unit));
    r.setField(Field::Description, QString::fromUtf8(product.description));
    // Quantity is 5 × ((7n mod 40) + 1), a multiple of 5 from 5 to 200; for n = 3, 21 mod 40 = 21
    // gives 110.
    r.setField(Field::Quantity, QString::number(5 * ((n * 7) % 40 + 1)));
    r.setField(Field::ClientName, q.client);
    r.setField(Field::Notes, q.notes);
    // An item quotation (lot 0) leaves the lot number empty instead of writing 0.
    r.setField(Field::LotNumber, lot > 0 ? QString::number(lot) : QString());
    // Every sample record carries the same version mark.
    r.setField(Field::VersionMark, QStringLiteral("#"));
    return r;
}

// itemsPerLot 0: an item quotation.
bool writeQuotation(const QString& path, const Quotation& q, int items, int itemsPerLot)
{
    QByteArray bytes;
    for (int n = 1; n <= items; ++n) {
        // With 4 items per lot, items 1–4 go to lot 1, 5–8 to lot 2 and 9–10 to lot 3. With 0
        // every item gets lot 0.
        const int lot = itemsPerLot > 0 ? (n - 1) / itemsPerLot + 1 : 0;
        bytes.append(itemRecord(q, n, lot).data(), RecordLength);
    }
    // QSaveFile replaces the path only on commit, so a failed write leaves any earlier sample
    // there untouched.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The first argument is the output folder, or the current folder when none is given.
    const QDir folder(args.size() > 1 ? args[1] : QStringLiteral("."));
    const Quotation city{QStringLiteral("Prefeitura Municipal de São José do Ribeirão"), QStringLiteral("12345678000195"),
                         QStringLiteral("000123"), QStringLiteral("2026"),
                         QStringLiteral("Entrega em até 10 dias úteis no almoxarifado central.")};
    const Quotation school{QStringLiteral("Secretaria de Educação do Estado"), QStringLiteral("98765432000198"),
                           QStringLiteral("004567"), QStringLiteral("2026"),
                           QStringLiteral("Preços válidos por 60 dias. Frete por conta do fornecedor.")};
    // The files are written in turn, and && stops at the first failure, so later ones are then not
    // tried.
    const bool written = writeQuotation(folder.filePath(QStringLiteral("COTACAO_ITENS.LCT")), city, 12, 0)
        && writeQuotation(folder.filePath(QStringLiteral("COTACAO_LOTES.LCT")), school, 10, 4)
        && writeQuotation(folder.filePath(QStringLiteral("COTACAO_GRANDE.LCT")), city, 320, 0);
    if (!written) {
        std::fprintf(stderr, "Não foi possível gravar os exemplos em %s\n", qPrintable(folder.path()));
        return 1;
    }
    return 0;
}
