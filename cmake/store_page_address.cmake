# The game's one setting. It is compiled in and handed to a browser, so nothing odd may pass.
set(STORE_PAGE_ADDRESS "https://play.google.com/store/apps/details?id=com.example.tobrinzel"
    CACHE STRING "The store page that BUY FULL VERSION opens")

if(NOT STORE_PAGE_ADDRESS MATCHES
   "^https://[A-Za-z0-9][A-Za-z0-9.-]*(:[0-9]+)?/store/apps/details\\?id=[A-Za-z0-9._-]+$")
  message(FATAL_ERROR
    "STORE_PAGE_ADDRESS must have the form https://HOST/store/apps/details?id=IDENTIFIER, "
    "but it is \"${STORE_PAGE_ADDRESS}\".")
endif()
