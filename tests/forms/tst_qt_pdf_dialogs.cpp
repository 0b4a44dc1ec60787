// The real dialogs of the PDF and print commands, offscreen: the save dialog proposing the
// folder and the name, the progress that the supplier can cancel, and the print preview showing
// every page of the PDF.
#include "forms/widgets/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zelt;

namespace {

// Runs act on the modal dialog of type D once it is the active one.
template <typename D> void whenShown(const std::function<void(D*)>& act)
{
    // Polls every 50 ms rather than firing once, so a dialog that opens only after other events is
    // still caught; parented to the application so it outlives this function.
    auto* poll = new QTimer(qApp);
    // The timer and act are captured by value because whenShown has returned by the time the timer
    // fires.
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, act] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            // Stops and schedules deletion before acting, so act runs once even if the dialog
            // stays active over later ticks.
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(50);
}

} // namespace

class QtPdfDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void saveDialogProposesFolderAndName_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }

    void saveDialogProposesFolderAndName()
    {
        QFETCH(bool, accept);
        QTemporaryDir dir;
        QtDialogs dialogs;
        QString shownFolder;
        // The folder is recorded inside the callback because the checks below run only after
        // saveFile returns.
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            shownFolder = dialog->directory().absolutePath();
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Salvar proposta em PDF"));
            if (accept)
                QMetaObject::invokeMethod(dialog, "accept");
            else
                dialog->reject();
        });
        // A full path is proposed; the checks show the dialog opened on its folder and, when
        // accepted, returned the same name in that folder.
        const std::optional<QString> chosen = dialogs.saveFile(
            QStringLiteral("Salvar proposta em PDF"), dir.filePath(QStringLiteral("PROPOSTA 000123-2014.pdf")),
            {{QStringLiteral("Arquivos PDF (*.pdf)"), QStringLiteral("*.pdf")}});
        // Both sides are made absolute so the comparison does not depend on how the temporary path
        // is written.
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        // A cancelled dialog gives no value at all, not an empty path.
        QCOMPARE(chosen.has_value(), accept);
        if (accept)
            QCOMPARE(*chosen, QDir(dir.path()).absoluteFilePath(QStringLiteral("PROPOSTA 000123-2014.pdf")));
    }

    void progressCancelled()
    {
        QWidget owner;
        owner.show();
        // With owner as parent the progress dialog becomes its child, which is how findChild
        // reaches it by the object name "Progresso".
        QtDialogs dialogs(&owner);
        const std::unique_ptr<Progress> progress = dialogs.progress(QStringLiteral("Proposta em PDF"), QStringLiteral("Gerando..."));
        QVERIFY(!progress->cancelled());
        auto* dialog = owner.findChild<QProgressDialog*>(QStringLiteral("Progresso"));
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), QStringLiteral("Gerando..."));
        // The first push button under the progress dialog is taken as its cancel button, confirmed
        // by its text.
        auto* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
        cancel->click();
        // The click is the only step between the two checks, so it alone turns cancelled() true.
        QVERIFY(progress->cancelled());
    }

    void previewShowsEveryPage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("proposta.pdf"));
        {
            QPdfWriter writer(path);
            QPainter painter(&writer);
            for (int n = 1; n <= 3; ++n) {
                // QPdfWriter starts on page one, so newPage comes only before pages 2 and 3.
                if (n > 1)
                    writer.newPage();
                painter.drawText(200, 200, QStringLiteral("Página %1").arg(n));
            }
        }
        QtDialogs dialogs;
        int pages = 0;
        QString title;
        whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
            title = preview->windowTitle();
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            // The preview fills its pages after it shows, so the count is retried while events
            // run; a missing widget counts as zero instead of being dereferenced.
            QTRY_COMPARE(widget ? widget->pageCount() : 0, 3);
            pages = widget->pageCount();
            preview->reject(); // closed without printing
        });
        // Rejecting the preview is what printPdf reports as Cancelled.
        QCOMPARE(dialogs.printPdf(path, QStringLiteral("Proposta de Preços 000123/2014")), PrintResult::Cancelled);
        QCOMPARE(pages, 3);
        // The title is the fixed prefix followed by the title given to printPdf.
        QCOMPARE(title, QStringLiteral("Visualizar impressão - Proposta de Preços 000123/2014"));
    }
};

QTEST_MAIN(QtPdfDialogsTest)
#include "tst_qt_pdf_dialogs.moc"
