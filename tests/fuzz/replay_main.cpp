// Runs a fuzz target over the files of its corpus, for builds without libFuzzer: each file the
// fuzzer ever crashed on is kept there, so the ordinary test run sees it again.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            QStringList found;
            while (it.hasNext())
                found << it.next();
            found.sort();
            files << found;
        } else {
            files << arg;
        }
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        // A copy of its own of exactly the input's length, as libFuzzer hands it over.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[size_t(bytes.size())]);
        memcpy(exact.get(), bytes.constData(), size_t(bytes.size()));
        fprintf(stderr, "%s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(exact.get(), size_t(bytes.size()));
    }
    printf("%lld inputs replayed\n", static_cast<long long>(files.size()));
    // An empty corpus would make this test pass without checking anything.
    return files.isEmpty() ? 1 : 0;
}
