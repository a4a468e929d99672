# Writes the service worker with the list of files to cache and a cache name made from their
# contents, so every build that changes a file gets a cache of its own.
string(REPLACE "," ";" CACHED "${CACHED}")
set(digests "")
set(files "")
foreach(file ${CACHED})
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests ${digest})
  string(APPEND files "  './${file}',\n")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 BUILD_ID)
set(CACHED_FILES "${files}")
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
