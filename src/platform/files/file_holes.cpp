#include "platform/files/file_holes.h"

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace files {

namespace {

// The extents asked for at a time: a file written in one go has few.
constexpr std::size_t kTratti = 32;

// The file's blocks, in sectors of 512 bytes, cover `fino` bytes. The
// count takes in the blocks a file system keeps for its own bookkeeping
// (ext2's indirect blocks): a file with holes may still pass.
bool blocchiBastano(int fd, off_t fino) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_blocks * 512 >= fino;
}

}  // namespace

bool senzaBuchi(int fd, off_t fino) {
    alignas(fiemap) std::byte spazio[sizeof(fiemap) + kTratti * sizeof(fiemap_extent)];
    // How far from the start the extents seen so far reach without a gap.
    off_t coperti = 0;
    while (coperti < fino) {
        // Zeroed, which asks for no flags; the storage holds a request and
        // its extents, laid out as the system reads them.
        std::memset(spazio, 0, sizeof spazio);
        auto* mappa = reinterpret_cast<fiemap*>(spazio);
        mappa->fm_start = static_cast<__u64>(coperti);
        mappa->fm_length = static_cast<__u64>(fino - coperti);
        mappa->fm_extent_count = kTratti;
        if (::ioctl(fd, FS_IOC_FIEMAP, mappa) != 0) return blocchiBastano(fd, fino);
        const off_t prima = coperti;
        for (__u32 i = 0; i < mappa->fm_mapped_extents; ++i) {
            const fiemap_extent& tratto = mappa->fm_extents[i];
            if (static_cast<off_t>(tratto.fe_logical) > coperti) return false;
            coperti = std::max(coperti, static_cast<off_t>(tratto.fe_logical + tratto.fe_length));
        }
        // No extent from there on: a hole up to the end.
        if (coperti == prima) return false;
    }
    return true;
}

}  // namespace files
