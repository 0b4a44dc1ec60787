#pragma once
// The key that recognises a quotation file's content: the same bytes give the same key, a file
// changed in any byte (a second download) another. A fast 128-bit hash of the bytes, with their
// size and record count; computed as the bytes stream in, so that no second pass reads them.
#include <QByteArray>
#include <QString>
#include <memory>

namespace zelt {

class ContentKey {
public:
    ContentKey();
    ~ContentKey();
    ContentKey(const ContentKey&) = delete;
    ContentKey& operator=(const ContentKey&) = delete;

    void add(const char* data, qsizetype size);
    // The key of every byte added so far.
    QString key() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    qint64 m_size = 0;
};

QString ContentKeyOf(const QByteArray& content);

} // namespace zelt
