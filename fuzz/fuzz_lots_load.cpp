// The input bytes as a quotation opened in the proposal form, its lots opened, priced and left
// again, without a file written anywhere: the quotation lives in an anonymous memory file, and
// nothing is generated. The fast half of the whole road, so that loads and lots meet many
// inputs a second.
#include "FuzzCheck.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

using namespace zelt;
using namespace zelt::fixture;
using zelt::fuzz::check;

namespace {

constexpr int LargestRecords = 20; // longer inputs are passed over, to keep runs fast
constexpr int OpenedLots = 4;

// A quotation file in memory only, reached by a path while it is open.
class MemoryFile {
public:
    explicit MemoryFile(const QByteArray& bytes) : m_fd(memfd_create("cotacao.LCT", MFD_CLOEXEC))
    {
        for (qsizetype written = 0; m_fd >= 0 && written < bytes.size();) {
            const ssize_t n = ::write(m_fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
            check(n > 0, "the input goes into the memory file");
            written += n;
        }
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

private:
    int m_fd;
};

void type(frm_Recebimento_Proposta& form, const char* keys)
{
    for (const char* key = keys; *key != '\0'; ++key) {
        int keyAscii = static_cast<unsigned char>(*key);
        form.Grid_DadosArq_KeyPress(keyAscii);
    }
}

void checkNumbers(const frm_Recebimento_Proposta& form)
{
    check(isRegionalNumber(form.Label_Total.caption()) || form.Label_Total.caption().isEmpty(),
          "the proposal total is a number");
    const Grid& lots = form.Grid_Atualizacao;
    for (int row = 1; row < lots.rows(); ++row)
        check(isRegionalNumber(lots.text(row, 1)), "a lot value is a number");
}

// One form for every input, as a supplier opens one quotation after another.
LoadedProposalForm& proposal()
{
    static LoadedProposalForm w;
    return w;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz_lots_load";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    proposal().drafts.keeps = false; // no draft is offered back: the same input may come again
    proposal().load();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t{LargestRecords} * RecordLength)
        return -1;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const MemoryFile file(bytes);
    LoadedProposalForm& w = proposal();
    frm_Recebimento_Proposta& form = w.form();
    w.dialogs.messages.clear();
    w.openQuotation(file.path());
    check(form.RecordCount == RecordCount(bytes.size()), "the form counts the file's records");
    check(form.CurrentLot == 0, "a load opens no lot");
    checkNumbers(form);

    const int items = form.Gasparzinho.rows();
    for (int lot = 1; lot < std::min(form.Grid_Atualizacao.rows(), OpenedLots + 1); ++lot) {
        form.Grid_Atualizacao.setCurrent(lot, 0);
        form.Grid_Atualizacao_DblClick();
        if (form.CurrentLot == 0)
            continue;
        for (int row = 1; row < form.Grid_DadosArq.rows(); ++row) {
            moveTo(form, row, ColUnitPrice);
            type(form, row % 2 != 0 ? "2.5" : "\b0");
        }
        w.dialogs.answers.clear();
        w.dialogs.answers.enqueue(lot % 2 != 0 ? Answer::Yes : Answer::No);
        form.Grid_DadosArq_LostFocus();
        form.Cmd_Voltar_Click();
        check(form.Gasparzinho.rows() == items, "going back from a lot keeps every item");
        check(!form.Label29.visible(), "going back closes the lot");
        checkNumbers(form);
    }
    form.Cancelar();
    check(form.CurrentLot == 0 && form.Gasparzinho.rows() == 1, "clearing leaves no lot behind");
    w.dialogs.answers.clear();
    return 0;
}
