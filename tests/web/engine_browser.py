# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""What a browser of every engine does alike for the tests: one wait, and
one error when it runs out."""

import time

from selenium.common.exceptions import NoSuchElementException, TimeoutException


class EngineBrowser:
    def wait_for(self, what, condition, timeout=20):
        """Waits until condition() is true; fails saying what it waited for.
        An element not there yet is a condition not met yet."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                if condition():
                    return
            except NoSuchElementException:
                pass
            if time.monotonic() > deadline:
                raise TimeoutException(f"waited {timeout} s for {what}{self._focus_then()}")
            time.sleep(0.05)

    def _focus_then(self):
        """Where the keys went when a wait ran out, which a lost key shows."""
        try:
            focus = self.js("const e = document.activeElement; return e && (e.id || e.tagName)")
        except Exception:  # noqa: BLE001 - the page may be gone; the wait's failure stands
            return ""
        return f" (the focus on {focus})"

    def became(self, what, condition, timeout=2):
        """Whether condition() comes true within timeout: for a state that
        follows a frame or two after the one waited for."""
        try:
            self.wait_for(what, condition, timeout)
        except TimeoutException:
            return False
        return True
