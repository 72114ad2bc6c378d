// The book reader on any bytes, and the writer's promise: whatever content
// passes check() reads back exactly, as a whole book.
#include "BookFile.h"
#include "FuzzInput.h"

#include <cstdlib>

static void require(bool ok)
{
    if (!ok)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    // A whole book's pages open; a book cut short may still open in part.
    const auto header = BookFile::readHeader(file);
    const auto pages = BookFile::readPages(file);
    require(!header || pages);
    require(!BookFile::isWhole(file) || (header && pages->size() >= header->pageCount));

    FuzzInput in(data, size);
    BookFile::Content content;
    content.name = QString::fromUtf8(in.bytes(40));
    content.thumbnail = in.bytes(200);
    const int pageCount = in.below(5);
    for (int i = 0; i < pageCount; ++i)
        content.pages.append(in.bytes(200));
    if (!BookFile::check(content).isEmpty())
        return 0;
    const QByteArray written = BookFile::assemble(content);
    const auto h = BookFile::readHeader(written);
    require(h && h->name == content.name && h->thumbnail == content.thumbnail
            && h->pageCount == content.pages.size());
    require(BookFile::readPages(written) == content.pages);
    require(BookFile::isWhole(written));
    return 0;
}
