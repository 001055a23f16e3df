// How the host process allocates: set once, before any page runs.
#pragma once

namespace lbhost {

// Blocks from 128 KiB up come straight from the system and go back to it when freed. By default
// glibc raises that bound to the size of every such block freed: after the first freed snapshot
// frame (megabytes), the renderer's vertex and scene buffers (up to half a megabyte, made and
// dropped at every flush of every context) come from the main heap instead, which they fragment,
// so that resident memory grows for minutes under a busy grid. A fixed bound keeps them apart.
void keepLargeBlocksMapped();

}  // namespace lbhost
