# The game's version, and the Debian package that `make package` builds with CPack.
set(VARNEL_VERSION 1.0.0)
target_compile_definitions(varnel PRIVATE VARNEL_VERSION="${VARNEL_VERSION}")
target_compile_definitions(varnel-tool PRIVATE VARNEL_VERSION="${VARNEL_VERSION}")
