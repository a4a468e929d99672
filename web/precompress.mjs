// Writes FILE.br and FILE.gz beside each named file at the strongest settings: the build pays
// for the compression once, and a server (web/serve.mjs, or a static host that serves
// precompressed files) sends the copy the browser accepts.
//   node web/precompress.mjs FILE...
import { readFile, rename, writeFile } from 'node:fs/promises';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// Through a temporary file, so a server never sends half a copy.
async function writeBeside(file, suffix, bytes) {
  await writeFile(`${file}${suffix}.part`, bytes);
  await rename(`${file}${suffix}.part`, `${file}${suffix}`);
}

for (const file of process.argv.slice(2)) {
  const raw = await readFile(file);
  await writeBeside(file, '.br', brotliCompressSync(raw, {
    params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: raw.length },
  }));
  await writeBeside(file, '.gz', gzipSync(raw, { level: constants.Z_BEST_COMPRESSION }));
}
