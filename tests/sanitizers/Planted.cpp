// Faults planted in our own code, so the sanitizer build shows that the
// options and suppressions of scripts/sanitize.sh still let every report of
// ours through:
//   sanitizer_planted heap     writes one byte past a heap block
//   sanitizer_planted string   reads a number from text with no end mark
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const size_t size = std::strlen(argv[1]); // "heap" or "string": 4 or 6
    char *block = static_cast<char *>(std::malloc(size));
    std::memcpy(block, "123456", size);
    if (std::strcmp(argv[1], "heap") == 0)
        block[size] = 0;
    else
        std::printf("%ld\n", std::strtol(block, nullptr, 10));
    std::free(block);
    return 0;
}
